// Letter cursor: bounded grid moves with the menu sound, drawn over the chosen letter.
#include "menus/LetterSelector.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"

// This picture is keyed without run-length acceleration, unlike the other cursors.
LetterSelector::LetterSelector()
    : image(loadKeyedImage("./graphics/select.png", SDL_SRCCOLORKEY)) {}

LetterSelector::~LetterSelector() {
    freeImage(image);
}

void LetterSelector::moveUp() {
    if (letterMoveUp(place)) playSound(SoundMenu);
}

void LetterSelector::moveDown() {
    if (letterMoveDown(place)) playSound(SoundMenu);
}

void LetterSelector::moveLeft() {
    if (letterMoveLeft(place)) playSound(SoundMenu);
}

void LetterSelector::moveRight() {
    if (letterMoveRight(place)) playSound(SoundMenu);
}

void LetterSelector::draw() {
    PixelPoint at = letterCursorPosition(place);
    blitImage(image, nullptr, at.x, at.y);
}
