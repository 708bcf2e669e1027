// Real and fake clocks behind the game's ticks, pauses and wall-clock seconds.
#include "platform/Clock.h"

#include <SDL/SDL.h>

namespace {
bool fakeClock = false;
uint32_t fakeTicks = 0;
time_t fakeStartSeconds = 0;
} // namespace

uint32_t platformTicks() {
    return fakeClock ? fakeTicks : SDL_GetTicks();
}

void platformDelay(uint32_t ms) {
    if (fakeClock)
        fakeTicks += ms;
    else
        SDL_Delay(ms);
}

time_t platformTime() {
    return fakeClock ? fakeStartSeconds + fakeTicks / 1000 : time(nullptr);
}

void useFakeClock(bool fake, time_t startSeconds) {
    fakeClock = fake;
    fakeTicks = 0;
    fakeStartSeconds = startSeconds;
}

void advanceFakeClock(uint32_t ms) {
    fakeTicks += ms;
}

bool fakeClockInUse() {
    return fakeClock;
}
