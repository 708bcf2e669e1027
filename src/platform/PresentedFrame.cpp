// Compares the back surface with a copy of the picture last presented, row by row.
#include "platform/PresentedFrame.h"

#include <cstring>
#include <vector>

namespace {
std::vector<Uint8> lastPicture;
int lastOffsetX = 0;
int lastOffsetY = 0;
int unchangedFrames = 0;
bool known = false;
// The rows of the picture last presented that differ from the one before it.
int changedTop = 0, changedRows = 0;

size_t rowBytes(const SDL_Surface* surface) {
    return static_cast<size_t>(surface->w) * surface->format->BytesPerPixel;
}

const Uint8* rowOf(const SDL_Surface* surface, int y) {
    return static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
}

// Keeps the picture in one pass over its rows, copying only the rows that changed and noting
// their band (every row of a first picture, or of one that moved).
void keepPicture(const SDL_Surface* back, bool comparable) {
    size_t bytes = rowBytes(back);
    comparable = comparable && lastPicture.size() == bytes * back->h;
    lastPicture.resize(bytes * back->h);
    int top = back->h, bottom = -1;
    for (int y = 0; y < back->h; ++y) {
        Uint8* kept = lastPicture.data() + y * bytes;
        if (comparable && memcmp(rowOf(back, y), kept, bytes) == 0) continue;
        top = y < top ? y : top;
        bottom = y;
        memcpy(kept, rowOf(back, y), bytes);
    }
    changedTop = comparable ? top : 0;
    changedRows = comparable ? (bottom < top ? 0 : bottom - top + 1) : back->h;
}
} // namespace

bool frameNeedsPresenting(const SDL_Surface* back, int offsetX, int offsetY) {
    if (!back || !back->pixels) return true;
    bool samePlace = known && offsetX == lastOffsetX && offsetY == lastOffsetY;
    keepPicture(back, samePlace);
    if (samePlace && changedRows == 0 && unchangedFrames + 1 < unchangedFramesPresented) {
        ++unchangedFrames;
        return false;
    }
    lastOffsetX = offsetX;
    lastOffsetY = offsetY;
    unchangedFrames = 0;
    known = true;
    return true;
}

void presentedRows(int& top, int& rows) {
    top = changedTop;
    rows = changedRows;
}

void forgetPresentedFrame() {
    known = false;
}
