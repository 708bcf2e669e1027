// Room cursor: bounded grid moves with the menu sound, drawn right of the marked label.
#include "menus/RoomSelector.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"
#include "menus/MenuSounds.h"

RoomSelector::RoomSelector() : image(loadKeyedImage("./graphics/select.png")) {}

RoomSelector::~RoomSelector() {
    freeImage(image);
}

void RoomSelector::moveUp() {
    if (roomMoveUp(place)) playSound(menuMoveSound);
}

void RoomSelector::moveDown() {
    if (roomMoveDown(place)) playSound(menuMoveSound);
}

void RoomSelector::moveLeft() {
    if (roomMoveLeft(place)) playSound(menuMoveSound);
}

void RoomSelector::moveRight() {
    if (roomMoveRight(place)) playSound(menuMoveSound);
}

void RoomSelector::draw() {
    PixelPoint at = roomCursorPosition(place);
    blitImage(image, nullptr, at.x, at.y);
}
