// Title cursor: bounded moves with the menu sound, drawn beside the painted entries.
#include "menus/TitleSelector.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"
#include "menus/MenuCursorRules.h"

TitleSelector::TitleSelector() : image(loadKeyedImage("./graphics/titleselector.png")) {}

TitleSelector::~TitleSelector() {
    freeImage(image);
}

void TitleSelector::moveUp() {
    if (titleMoveUp(selection)) playSound(SoundMenu);
}

void TitleSelector::moveDown() {
    if (titleMoveDown(selection)) playSound(SoundMenu);
}

void TitleSelector::draw() {
    PixelPoint at = titleCursorPosition(selection);
    blitImage(image, nullptr, at.x, at.y);
}
