// Frame counting, pacing and the frame observer.
#include "platform/Frame.h"

#include "platform/Clock.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
int frameCounter = 0;
bool pacing = true;
Uint32 lastFrameTicks = 0;
std::function<void(int)> frameObserver;

void waitForFramePeriod() {
    Uint32 now = SDL_GetTicks();
    Uint32 elapsed = now - lastFrameTicks;
    if (elapsed < static_cast<Uint32>(framePeriodMs)) realDelay(framePeriodMs - elapsed);
    lastFrameTicks = SDL_GetTicks();
}

// In a browser the game runs between the page's own turns: every frame gives the page one
// turn, a late frame and an unpaced one too, or the page stops drawing and answering.
void endFrame() {
#ifdef __EMSCRIPTEN__
    emscripten_sleep(0);
#endif
    if (pacing) waitForFramePeriod();
}
} // namespace

void platformFrameDone() {
    int frame = frameCounter++;
    if (frameObserver) frameObserver(frame);
    endFrame();
}

int presentedFrames() {
    return frameCounter;
}
void resetFrameCounter() {
    frameCounter = 0;
}
void setFramePacing(bool on) {
    pacing = on;
}
void setFrameObserver(std::function<void(int)> observer) {
    frameObserver = std::move(observer);
}
