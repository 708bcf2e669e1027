// Options cursor: bounded moves with the menu sound, drawn left of the switch lines.
#include "menus/OptionsSelector.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"
#include "menus/MenuCursorRules.h"

OptionsSelector::OptionsSelector() : image(loadKeyedImage("./graphics/optionsselect.png")) {}

OptionsSelector::~OptionsSelector() {
    freeImage(image);
}

void OptionsSelector::moveUp() {
    if (optionsMoveUp(selection)) playSound(SoundMenu);
}

void OptionsSelector::moveDown() {
    if (optionsMoveDown(selection)) playSound(SoundMenu);
}

void OptionsSelector::draw() {
    PixelPoint at = optionsCursorPosition(selection);
    blitImage(image, nullptr, at.x, at.y);
}
