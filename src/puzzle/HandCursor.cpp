// The hand cursor: its picture and its drawing.
#include "puzzle/HandCursor.h"

#include "app/ScreenOps.h"
#include "puzzle/BoardDrawing.h"

HandCursor::HandCursor() {
    // Built before main, so before SDL starts: loading a picture and keying it need no SDL.
    image = loadKeyedImage("./graphics/hand.png", SDL_SRCCOLORKEY | SDL_RLEACCEL,
                           " (the hand is not drawn)");
}

HandCursor::~HandCursor() {
    SDL_FreeSurface(image);
}

void HandCursor::draw() {
    if (place.hidden || !image) return;
    blitImage(image, nullptr, gridLeft + cellSize * place.column, gridTop + cellSize * place.row);
}
