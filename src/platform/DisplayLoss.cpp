// The X library ends the process from inside itself when its connection dies, while the
// audio thread still runs; its last-chance handler lets the game close audio and save first.
#include "platform/DisplayLoss.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

namespace {
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

void (*lostHandler)() = nullptr;

int displayLost(void*) {
    if (lostHandler) lostHandler();
    return 0;
}
} // namespace

void watchForDisplayLoss(void (*onLost)()) {
    // Only a game already talking to X has the library loaded; nothing is loaded here.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
    if (setHandler) {
        lostHandler = onLost;
        setHandler(displayLost);
    }
    dlclose(x11);
}
#else
// A page has no X connection to lose, and loads no libraries.
void watchForDisplayLoss(void (*)()) {}
#endif
