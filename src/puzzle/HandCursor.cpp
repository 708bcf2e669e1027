// The hand cursor: its picture and its drawing.
#include "puzzle/HandCursor.h"

#include "app/ScreenOps.h"
#include "platform/RegularFile.h"
#include "puzzle/BoardDrawing.h"

namespace {
const char* const picture = "./graphics/hand.png";
} // namespace

HandCursor::HandCursor() {
    loadPicture();
}

// Built before main, so before SDL starts: loading a picture and keying it need no SDL.
HandCursor::HandCursor(Quietly) {
    if (isRegularFile(picture)) loadPicture();
}

void HandCursor::loadPicture() {
    freeImage(image);
    image = loadKeyedImage(picture, SDL_SRCCOLORKEY | SDL_RLEACCEL, " (the hand is not drawn)");
}

HandCursor::~HandCursor() {
    SDL_FreeSurface(image);
}

void HandCursor::draw() {
    if (place.hidden || !image) return;
    blitImage(image, nullptr, gridLeft + cellSize * place.column, gridTop + cellSize * place.row);
}
