// Desktop window with integer nearest-neighbour scaling and a fullscreen toggle.
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/PresentedFrame.h"

namespace {
int windowScale = defaultWindowScale;
bool fullscreen = false;
SDL_Surface* window = nullptr;
int logicalWidth = 0;
int logicalHeight = 0;
int logicalBits = 16;

// The game draws onto a surface of the console's size; the SDL 1.2 compatibility layer shows
// it in a window `windowScale` times larger, scaled by SDL 2's renderer with nearest-neighbour
// pixels, which costs far less than copying the larger picture by hand in every frame.
SDL_Surface* setWindowMode() {
    setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(windowScale).c_str(), 1);
    Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    return SDL_SetVideoMode(logicalWidth, logicalHeight, logicalBits, flags);
}
} // namespace

// The compatibility layer takes its scaling method when SDL starts, not with the window.
void windowPrepare() {
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
}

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
    return window;
}

void flipDisplay(SDL_Surface* screen) {
    if (!window || !screen) return;
    SDL_Flip(window);
}

void showDisplayRows(SDL_Surface* screen, int y, int rows) {
    if (!window || !screen) return;
    SDL_UpdateRect(window, 0, y, Uint32(window->w), Uint32(rows));
}

bool windowFullscreen() {
    return fullscreen;
}

void toggleFullscreen() {
    if (!window) return;
    fullscreen = !fullscreen;
    forgetPresentedFrame();
    if (SDL_WM_ToggleFullScreen(window)) return;
    // The game draws straight into the window surface, which must stay the same surface.
    fullscreen = !fullscreen;
    fprintf(stderr, "pentacove: could not switch fullscreen: %s\n", SDL_GetError());
}
