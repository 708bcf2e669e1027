// The hand cursor: its picture, its drawing and its step per frame.
#include "puzzle/HandCursor.h"

#include <cstdio>

#include <SDL/SDL_image.h>

#include "app/GameContext.h"
#include "app/RegularFile.h"
#include "platform/Pad.h"
#include "puzzle/HandStep.h"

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
    if (hidden || !image) return;
    SDL_Rect place = {static_cast<Sint16>(40 + 12 * column), static_cast<Sint16>(34 + 12 * row), 0,
                      0};
    SDL_BlitSurface(image, nullptr, gameContext.backSurface, &place);
}

void HandCursor::handleInput() {
    if (hidden) return;
    bool held[directionButtons];
    for (int button = 0; button < directionButtons; ++button)
        held[button] = padButtonHeld(button);
    GridCell next = stepHand({column, row}, held);
    column = next.column;
    row = next.row;
}
