// Reads the game's window back from its X server.
#include "WindowPixels.h"

#include <SDL/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<Uint32> readGameWindow(const std::string& display, int width, int height) {
    std::vector<Uint32> pixels;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0) return pixels;
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return pixels;
    // SDL has flushed and synced what it put there; this connection's request comes after.
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image) {
        pixels.reserve(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int px = 0; px < width; ++px)
                pixels.push_back(XGetPixel(image, px, y) & 0xffffff);
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    return pixels;
}
