// What the page's on-screen buttons show: the words of the screen's own button table for the
// button, on the screen at hand ("Turn" in the room), so the page cannot drift from the game.
#include <cstring>

#include "app/GameContext.h"
#include "app/ScreenButtons.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define PAGE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define PAGE_EXPORT extern "C"
#endif

// The words of the row that names the button on the screen the game is on ("" for none), and
// the screen's number, which tells the page when to ask again.
PAGE_EXPORT const char* pentacove_label(int button) {
    const ScreenButtons* screen = screenButtonsOf(gameContext.gameState);
    if (!screen) return "";
    for (const ButtonWords& row : screen->rows)
        for (int named : row.named)
            if (named == button) return row.does;
    return "";
}

PAGE_EXPORT int pentacove_screen() {
    return gameContext.gameState;
}
