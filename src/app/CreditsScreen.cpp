// Credits screen: the text types itself out; any button but the volume returns to the title.
#include "app/CreditsScreen.h"
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstring>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/Buttons.h"

const char* const creditsText = "Game design and code by the\n"
                                "Pentacove crew. Pictures painted in\n"
                                "our own text-pixel painter; extra\n"
                                "graphics by the Harrowdane art\n"
                                "desk: clouds, fairy and old man.\n"
                                "Pentacove follows our first puzzle\n"
                                "game, Blockharbour, published by\n"
                                "Lantern Bay Software in 2019.\n"
                                "\n"
                                "Harrowdane, 2025";

namespace {

void takeButtons() {
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type != SDL_JOYBUTTONDOWN) continue;
        if (event.jbutton.button == ButtonVolumeUp)
            volumeUp();
        else if (event.jbutton.button == ButtonVolumeDown)
            volumeDown();
        else
            gameContext.gameState = Title;
    }
}

void setFontStyle(int style) {
    if (gameContext.font) TTF_SetFontStyle(gameContext.font, style);
}

void drawFrame(SDL_Surface* background, int32_t shown) {
    blitImage(background, nullptr, 0, 0);
    setFontStyle(TTF_STYLE_UNDERLINE);
    drawText(gameContext.backSurface, gameContext.font, "CREDITS", 7,
             gameContext.backSurface->w / 2 - 32, 20, 0, colorBlack);
    setFontStyle(TTF_STYLE_NORMAL);
    drawText(gameContext.backSurface, gameContext.font, creditsText, shown, 30, 40, 0, colorBlack);
    presentFrame();
}

} // namespace

void runCreditsScreen() {
    SDL_Surface* background = loadImage("./graphics/paper.png");
    const int32_t length = static_cast<int32_t>(std::strlen(creditsText));
    int32_t shown = 0;
    while (gameContext.gameState == Credits) {
        takeButtons();
        if (shown < length) shown += 1;
        drawFrame(background, shown);
    }
    freeImage(background);
}
