// Room cursor: bounded grid moves with the menu sound, drawn right of the marked label.
#include "menus/RoomSelector.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"

// Keeps a grid place and draws the hand there. The four moves share one path: each hands its
// bounds rule to move, which sounds only when the step lands on a label.
RoomSelector::RoomSelector() : image(loadKeyedImage("./graphics/select.png")) {}

RoomSelector::~RoomSelector() {
    freeImage(image);
}

void RoomSelector::moveUp() {
    move(roomMoveUp);
}

void RoomSelector::moveDown() {
    move(roomMoveDown);
}

void RoomSelector::moveLeft() {
    move(roomMoveLeft);
}

void RoomSelector::moveRight() {
    move(roomMoveRight);
}

void RoomSelector::move(bool (*rule)(GridPlace&)) {
    if (roomMoveAmong(place, rule, labelCount)) playSound(SoundMenu);
}

void RoomSelector::useLabels(int32_t labels, int32_t index) {
    labelCount = labels;
    // An index past the list falls back to the first label: with 10 labels, 7 gives column 1, row
    // 2, but 10 gives the top left.
    place = roomPlaceOf(index < labels ? index : 0);
}

void RoomSelector::draw() {
    PixelPoint at = roomCursorPosition(place);
    blitImage(image, nullptr, at.x, at.y);
}
