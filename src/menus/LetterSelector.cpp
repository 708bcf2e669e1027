// Letter cursor: bounded grid moves with the menu sound, drawn over the chosen letter.
#include "menus/LetterSelector.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"
#include "menus/MenuSounds.h"

// This picture is keyed without run-length acceleration, unlike the other cursors.
LetterSelector::LetterSelector()
    : image(loadKeyedImage("./graphics/select.png", SDL_SRCCOLORKEY)) {}

LetterSelector::~LetterSelector() {
    freeImage(image);
}

void LetterSelector::moveUp() {
    if (letterMoveUp(place)) playSound(menuMoveSound);
}

void LetterSelector::moveDown() {
    if (letterMoveDown(place)) playSound(menuMoveSound);
}

void LetterSelector::moveLeft() {
    if (letterMoveLeft(place)) playSound(menuMoveSound);
}

void LetterSelector::moveRight() {
    if (letterMoveRight(place)) playSound(menuMoveSound);
}

void LetterSelector::draw() {
    PixelPoint at = letterCursorPosition(place);
    blitImage(image, nullptr, at.x, at.y);
}
