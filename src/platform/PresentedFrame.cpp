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

void keepPicture(const SDL_Surface* back) {
    size_t bytes = rowBytes(back);
    lastPicture.resize(bytes * back->h);
    for (int y = 0; y < back->h; ++y)
        memcpy(lastPicture.data() + y * bytes, rowOf(back, y), bytes);
}
} // namespace

bool frameNeedsPresenting(const SDL_Surface* back, int offsetX, int offsetY) {
    if (!back || !back->pixels) return true;
    if (known && offsetX == lastOffsetX && offsetY == lastOffsetY &&
        unchangedFrames + 1 < unchangedFramesPresented && samePicture(back)) {
        ++unchangedFrames;
        return false;
    }
    keepPicture(back);
    lastOffsetX = offsetX;
    lastOffsetY = offsetY;
    unchangedFrames = 0;
    known = true;
    return true;
}

void forgetPresentedFrame() {
    known = false;
}
