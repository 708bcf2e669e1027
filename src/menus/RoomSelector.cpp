// Room cursor: bounded grid moves with the menu sound, drawn right of the marked label.
#include "menus/RoomSelector.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"

RoomSelector::RoomSelector() : image(loadKeyedImage("./graphics/select.png")) {}

RoomSelector::~RoomSelector() {
    freeImage(image);
}

void RoomSelector::moveUp() {
    if (roomMoveUp(place)) playSound(SoundMenu);
}

void RoomSelector::moveDown() {
    if (roomMoveDown(place)) playSound(SoundMenu);
}

void RoomSelector::moveLeft() {
    if (roomMoveLeft(place)) playSound(SoundMenu);
}

void RoomSelector::moveRight() {
    if (roomMoveRight(place)) playSound(SoundMenu);
}

void RoomSelector::draw() {
    PixelPoint at = roomCursorPosition(place);
    blitImage(image, nullptr, at.x, at.y);
}
