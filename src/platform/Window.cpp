// Desktop window with integer nearest-neighbour scaling and a fullscreen toggle.
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/HandheldScreen.h"
#include "platform/PresentedFrame.h"

namespace {
int windowScale = defaultWindowScale;
bool fullscreen = false;
SDL_Surface* window = nullptr;
int logicalWidth = 0;
int logicalHeight = 0;
int logicalBits = 16;
// Whether the renderer named in the environment is this window's own choice, not the player's.
bool rendererChosenHere = false;
// On a handheld: its screen's size (0 on a desktop), the picture's surface inside the larger
// window when the screen has borders, and the picture's first row in the window.
int handheldWidth = 0;
int handheldHeight = 0;
SDL_Surface* pictureInWindow = nullptr;
int pictureTop = 0;

void forgetRendererChoice() {
    if (!rendererChosenHere) return;
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    rendererChosenHere = false;
}

// In a window on X, SDL is asked to scale the picture on the CPU and hand it to the X server
// through shared memory. Whole-number nearest scaling of a 320x240 picture costs about 2% of a
// core at 3x; SDL's OpenGL path costs three times that wherever OpenGL itself draws in software
// (no GPU, a virtual machine, a remote desktop) and saves about a percent where there is a GPU.
// Fullscreen keeps SDL's own choice, the picture being as large as the screen; a player who
// names a renderer in the environment keeps it.
void chooseRenderer() {
    forgetRendererChoice();
    if (getenv("SDL_RENDER_DRIVER") || getenv("SDL_FRAMEBUFFER_ACCELERATION")) return;
    char driver[32] = "";
    if (fullscreen || !SDL_VideoDriverName(driver, sizeof driver) || strcmp(driver, "x11") != 0)
        return;
    // They stay set while the window lives: SDL reads the second again when the window resizes.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    rendererChosenHere = true;
}

// The game draws onto a surface of the console's size; the SDL 1.2 compatibility layer shows
// it in a window `windowScale` times larger, scaled by SDL 2's renderer with nearest-neighbour
// pixels, which costs far less than copying the larger picture by hand in every frame.
SDL_Surface* setWindowMode() {
    setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(windowScale).c_str(), 1);
    Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    return SDL_SetVideoMode(logicalWidth, logicalHeight, logicalBits, flags);
}

// A handheld's whole screen: the layer is asked for a window of the screen's size divided by
// the whole scale, which SDL scales up by exactly that, nearest neighbour, and the game draws
// into the picture's place in the middle of it; the borders stay black. At 640x480 the window
// is the picture itself.
SDL_Surface* setHandheldMode() {
    HandheldLayout layout =
        handheldLayout(handheldWidth, handheldHeight, logicalWidth, logicalHeight);
    setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(layout.scale).c_str(), 1);
    // A window the size of the screen, not SDL's fullscreen: on KMS/DRM every window is the
    // whole screen anyway, and on X without a window manager (the port's test) a fullscreen
    // request would leave the window at its first size and show only a corner of the picture.
    fullscreen = true;
    window = SDL_SetVideoMode(layout.windowWidth, layout.windowHeight, logicalBits, SDL_SWSURFACE);
    pictureTop = layout.pictureY;
    if (!window || (window->w == logicalWidth && window->h == logicalHeight)) return window;
    // The borders are never drawn again: black once, from the first frame on.
    SDL_FillRect(window, nullptr, 0);
    const SDL_PixelFormat* format = window->format;
    Uint8* corner = static_cast<Uint8*>(window->pixels) + layout.pictureY * window->pitch +
                    layout.pictureX * format->BytesPerPixel;
    pictureInWindow =
        SDL_CreateRGBSurfaceFrom(corner, logicalWidth, logicalHeight, format->BitsPerPixel,
                                 window->pitch, format->Rmask, format->Gmask, format->Bmask, 0);
    return pictureInWindow;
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
void setHandheldScreen(int width, int height) {
    handheldWidth = width;
    handheldHeight = height;
}

SDL_Surface* openDisplay(int width, int height, int bitsPerPixel) {
    logicalWidth = width;
    logicalHeight = height;
    logicalBits = bitsPerPixel;
    forgetPresentedFrame();
    pictureTop = 0;
    SDL_Surface* drawnOn = nullptr;
    if (handheldWidth) {
        drawnOn = setHandheldMode();
    } else {
        chooseRenderer();
        drawnOn = window = setWindowMode();
    }
    if (!drawnOn) return nullptr;
    SDL_WM_SetCaption("Pentacove", "Pentacove");
    return drawnOn;
}

void flipDisplay(SDL_Surface* screen) {
    if (!window || !screen) return;
    SDL_Flip(window);
}

void showDisplayRows(SDL_Surface* screen, int y, int rows) {
    if (!window || !screen) return;
    SDL_UpdateRect(window, 0, pictureTop + y, Uint32(window->w), Uint32(rows));
}

void windowClosed() {
    window = nullptr;
    // The picture's surface itself is freed with the display surface it stands for.
    pictureInWindow = nullptr;
    forgetRendererChoice();
}

bool windowFullscreen() {
    return fullscreen;
}

void toggleFullscreen() {
    // A handheld's picture is always the whole screen.
    if (!window || handheldWidth) return;
    fullscreen = !fullscreen;
    forgetPresentedFrame();
    if (SDL_WM_ToggleFullScreen(window)) return;
    // The game draws straight into the window surface, which must stay the same surface.
    fullscreen = !fullscreen;
    fprintf(stderr, "pentacove: could not switch fullscreen: %s\n", SDL_GetError());
}
