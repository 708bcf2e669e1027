// Drawing the room number and the room's clock, rendered afresh every frame.
#include "puzzle/Hud.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/ScreenOps.h"

namespace {

void drawHudText(const char* text, int x) {
    if (!gameContext.font) return;
    SDL_Surface* rendered = TTF_RenderText_Solid(gameContext.font, text, colorWhite);
    blitImage(rendered, nullptr, x, 0);
    SDL_FreeSurface(rendered);
}

} // namespace

void drawHud() {
    char text[64];
    snprintf(text, sizeof text, "Room Number: %d", gameContext.roomNumber);
    drawHudText(text, 30);
    int seconds = gameContext.roomClockTime - gameContext.roomStartTime;
    snprintf(text, sizeof text, "Time: %02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
             seconds % 60);
    drawHudText(text, 175);
}
