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

bool samePicture(const SDL_Surface* back) {
    size_t bytes = rowBytes(back);
    if (lastPicture.size() != bytes * back->h) return false;
    for (int y = 0; y < back->h; ++y)
        if (memcmp(rowOf(back, y), lastPicture.data() + y * bytes, bytes) != 0) return false;
    return true;
}

// Keeps the picture, noting the band of rows that changed (all of them for a first picture).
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
    if (known && offsetX == lastOffsetX && offsetY == lastOffsetY &&
        unchangedFrames + 1 < unchangedFramesPresented && samePicture(back)) {
        ++unchangedFrames;
        return false;
    }
    keepPicture(back, known && offsetX == lastOffsetX && offsetY == lastOffsetY);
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
