// What both overworld scenes share: the four drifting clouds and the room number plates.
#include "overworld/SceneParts.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/ScreenOps.h"

// Start x, y, speed and kind of each cloud; -0.4 is the float nearest to it, on purpose.
SceneClouds::SceneClouds()
    : clouds{Cloud(259, 15, -0.4f, false), Cloud(185, 45, -0.25f, true),
             Cloud(134, 7, -0.4f, false), Cloud(50, 50, -0.25f, true)} {}

void SceneClouds::update() {
    for (Cloud& cloud : clouds)
        cloud.update();
}

void SceneClouds::draw() {
    for (Cloud& cloud : clouds)
        cloud.draw();
}

SDL_Surface* renderRoomPlate(int roomNumber) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", roomNumber);
    return renderTextLine(digits, colorBlack);
}
