// Black single-line text for the password and room-select screens.
#include "menus/MenuText.h"

#include <SDL/SDL.h>

#include "app/GameContext.h"

namespace {

// A failed render draws nothing; the screens go on without the text.
SDL_Surface* renderBlack(const char* text) {
    if (!gameContext.font) return nullptr;
    return TTF_RenderText_Solid(gameContext.font, text, colorBlack);
}

void blitAndFree(SDL_Surface* rendered, int x, int y) {
    if (!rendered) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, gameContext.backSurface, &place);
    SDL_FreeSurface(rendered);
}

} // namespace

void blitBlackText(const char* text, int x, int y) {
    blitAndFree(renderBlack(text), x, y);
}

void blitCentredBlackText(const char* text, int y) {
    SDL_Surface* rendered = renderBlack(text);
    if (!rendered) return;
    int x = gameContext.backSurface->w / 2 - rendered->w / 2;
    blitAndFree(rendered, x, y);
}
