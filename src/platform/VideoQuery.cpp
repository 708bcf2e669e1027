// Desktop stand-in for the console's physical-screen query.
#include "platform/VideoQuery.h"

namespace {
bool tvForced = false;
}

int queryPhysicalScreen(SDL_Rect* size) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return -1;
    size->w = tvForced ? 720 : 320;
    size->h = tvForced ? 576 : 240;
    return tvForced ? 1 : 0;
}

void forceTvOutput(bool tv) {
    tvForced = tv;
}
