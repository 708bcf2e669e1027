// Frame counting, pacing and the frame observer.
#include "platform/Frame.h"

#include "platform/Clock.h"

namespace {
int frameCounter = 0;
bool pacing = true;
Uint32 lastFrameTicks = 0;
std::function<void(int)> frameObserver;

void waitForFramePeriod() {
    Uint32 now = SDL_GetTicks();
    Uint32 elapsed = now - lastFrameTicks;
    if (elapsed < static_cast<Uint32>(framePeriodMs)) SDL_Delay(framePeriodMs - elapsed);
    lastFrameTicks = SDL_GetTicks();
}
} // namespace

void platformFrameDone() {
    int frame = frameCounter++;
    if (frameObserver) frameObserver(frame);
    if (pacing) waitForFramePeriod();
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
