// Drawing the room number and the room's clock, rendered afresh every frame.
#include "puzzle/Hud.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/ScreenOps.h"

void drawHud() {
    char text[64];
    snprintf(text, sizeof text, "Room Number: %d", gameContext.roomNumber);
    drawTextLine(text, 30, 0, colorWhite);
    int seconds = gameContext.roomClockTime - gameContext.roomStartTime;
    snprintf(text, sizeof text, "Time: %02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
             seconds % 60);
    drawTextLine(text, 175, 0, colorWhite);
}
