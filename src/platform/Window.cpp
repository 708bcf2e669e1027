// Desktop window with integer nearest-neighbour scaling and a fullscreen toggle.
#include "platform/Window.h"

#include "platform/PresentedFrame.h"

#include <cstdio>
#include <cstring>

namespace {
int windowScale = defaultWindowScale;
bool fullscreen = false;
SDL_Surface* window = nullptr;
int logicalWidth = 0;
int logicalHeight = 0;
int logicalBits = 16;

SDL_Surface* setWindowMode() {
    Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    return SDL_SetVideoMode(logicalWidth * windowScale, logicalHeight * windowScale, logicalBits,
                            flags);
}

// Copies one row of source pixels into a window row, each pixel repeated `scale` times.
template <typename Pixel> void scaleRow(const Pixel* source, Pixel* target, int width, int scale) {
    for (int x = 0; x < width; ++x)
        for (int k = 0; k < scale; ++k)
            *target++ = source[x];
}

template <typename Pixel> void scaleSurface(SDL_Surface* source, SDL_Surface* target, int scale) {
    for (int y = 0; y < source->h; ++y) {
        auto* sourceRow =
            reinterpret_cast<const Pixel*>(static_cast<Uint8*>(source->pixels) + y * source->pitch);
        auto* firstRow = reinterpret_cast<Pixel*>(static_cast<Uint8*>(target->pixels) +
                                                  y * scale * target->pitch);
        scaleRow(sourceRow, firstRow, source->w, scale);
        for (int k = 1; k < scale; ++k)
            memcpy(static_cast<Uint8*>(target->pixels) + (y * scale + k) * target->pitch, firstRow,
                   source->w * scale * sizeof(Pixel));
    }
}
} // namespace

void setWindowScale(int scale) {
    windowScale = scale < 1 ? 1 : scale;
}
void setFullscreen(bool on) {
    fullscreen = on;
}

SDL_Surface* openDisplay(int width, int height, int bitsPerPixel) {
    logicalWidth = width;
    logicalHeight = height;
    logicalBits = bitsPerPixel;
    window = setWindowMode();
    forgetPresentedFrame();
    if (!window) return nullptr;
    SDL_WM_SetCaption("Pentacove", "Pentacove");
    if (windowScale == 1) return window;
    SDL_PixelFormat* format = window->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format->BitsPerPixel, format->Rmask,
                                format->Gmask, format->Bmask, format->Amask);
}

void flipDisplay(SDL_Surface* screen) {
    if (!window || !screen) return;
    if (screen == window) {
        SDL_Flip(window);
        return;
    }
    if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
    int bytes = screen->format->BytesPerPixel;
    if (bytes == window->format->BytesPerPixel && bytes == 2)
        scaleSurface<Uint16>(screen, window, windowScale);
    else if (bytes == window->format->BytesPerPixel && bytes == 4)
        scaleSurface<Uint32>(screen, window, windowScale);
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    SDL_Flip(window);
}

void toggleFullscreen() {
    if (!window) return;
    fullscreen = !fullscreen;
    forgetPresentedFrame();
    if (SDL_WM_ToggleFullScreen(window)) return;
    // Without scaling the game draws straight into the window surface, which must not change.
    if (windowScale == 1) return;
    SDL_Surface* reopened = setWindowMode();
    if (reopened)
        window = reopened;
    else
        fprintf(stderr, "pentacove: could not switch fullscreen: %s\n", SDL_GetError());
}
