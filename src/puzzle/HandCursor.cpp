// The hand cursor: its picture and its drawing.
#include "puzzle/HandCursor.h"

#include <cstdio>

#include <SDL/SDL_image.h>

#include "app/GameContext.h"
#include "app/RegularFile.h"

HandCursor::HandCursor() {
    // Built before main, so before SDL starts: loading a picture and keying it need no SDL.
    image = isRegularFile("./graphics/hand.png") ? IMG_Load("./graphics/hand.png") : nullptr;
    if (!image) {
        printf("Missing picture: ./graphics/hand.png (the hand is not drawn)\n");
        return;
    }
    SDL_SetColorKey(image, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(image->format, 255, 0, 255));
}

HandCursor::~HandCursor() {
    SDL_FreeSurface(image);
}

void HandCursor::draw() {
    if (place.hidden || !image) return;
    SDL_Rect at = {static_cast<Sint16>(40 + 12 * place.column),
                   static_cast<Sint16>(34 + 12 * place.row), 0, 0};
    SDL_BlitSurface(image, nullptr, gameContext.backSurface, &at);
}
