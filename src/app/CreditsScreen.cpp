// Credits screen: the text types itself out; any button but the volume returns to the title.
#include "app/CreditsScreen.h"
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstring>

#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "platform/Buttons.h"

// The text grows by one character a frame over a paper background for as long as the game state
// stays Credits. Each pass of the loop takes the input through the button and pointer tables,
// advances the count, then draws into the back surface and presents it. A handler leaves by
// changing the state, which the loop reads at its next test.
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

// The volume buttons change the volume; any other press leaves.
const ButtonRow<NoScreenState> creditsButtons[] = {
    {{"Back to the title", chooseButtons, {AnyOtherButton}},
     [](NoScreenState&, int) { goToTitle(); }},
    volumeRow<NoScreenState>(),
};

// A click anywhere does what A does.
const PointerRow<NoScreenState> creditsPointer[] = {
    {PointerUse::Click, wholePicture, {"click", ButtonA}},
};

void drawFrame(SDL_Surface* background, int32_t shown) {
    blitImage(background, nullptr, 0, 0);
    setTextUnderlined(true);
    // The 7 is the number of characters in the heading. On the 320 pixel wide back surface it
    // starts at x = 160 - 32 = 128.
    drawText(gameContext.backSurface, gameContext.font, "CREDITS", 7,
             gameContext.backSurface->w / 2 - 32, 20, 0, colorBlack);
    // Underlining stays set until it is cleared, so without this the credits below would be
    // underlined too.
    setTextUnderlined(false);
    drawText(gameContext.backSurface, gameContext.font, creditsText, shown, 30, 40, 0, colorBlack);
    presentFrame();
}

} // namespace

std::vector<PointerWords> creditsPointerWords() {
    return pointerWordsOf(creditsPointer);
}

std::vector<ButtonWords> creditsButtonWords() {
    return wordsOf(creditsButtons);
}

void runCreditsScreen() {
    NoScreenState screen;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    const int32_t length = static_cast<int32_t>(std::strlen(creditsText));
    int32_t shown = 0;
    while (gameContext.gameState == Credits) {
        pumpTable(creditsButtons, creditsPointer, screen);
        // Line breaks count as characters, so each takes a frame of its own. At the full length
        // the count stops and the whole text stays up.
        if (shown < length) shown += 1;
        drawFrame(background, shown);
    }
    freeImage(background);
}
