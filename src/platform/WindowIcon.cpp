// The window's icon, loaded from the game's data directory.
#include "platform/WindowIcon.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstdio>

#include "platform/RegularFile.h"

namespace {
// Kept until the shut-down: the window may read the icon again while it lives.
SDL_Surface* icon = nullptr;
} // namespace

void setWindowIcon(const char* path) {
    releaseWindowIcon();
    icon = isRegularFile(path) ? IMG_Load(path) : nullptr;
    if (!icon) {
        fprintf(stderr, "pentacove: no window icon: %s is missing\n", path);
        return;
    }
    SDL_WM_SetIcon(icon, nullptr);
}

void releaseWindowIcon() {
    SDL_FreeSurface(icon);
    icon = nullptr;
}
