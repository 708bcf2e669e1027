// Real and fake clocks behind the game's ticks, pauses and wall-clock seconds, and the time
// an overlay held the game still, which the game never sees.
#include "platform/Clock.h"

#include <SDL/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
bool fakeClock = false;
uint32_t fakeTicks = 0;
time_t fakeStartSeconds = 0;

// A suspend moves the fake wall clock and leaves the ticks where they are, as it does the
// real ones (SDL's ticks stand still while the machine sleeps).
int64_t fakeSuspendedMs = 0;

// While stopped, the game's clock reads the moment it stopped; every stop is taken off it,
// measured on the clock it is taken off: the ticks' stops from the ticks, the wall clock's
// from the wall clock (a stop across a suspend is longer on the wall clock).
bool stopped = false;
uint32_t stoppedAt = 0;
uint32_t stoppedMs = 0;
int64_t wallStoppedAt = 0;
int64_t wallStoppedMs = 0;

uint32_t rawTicks() {
    return fakeClock ? fakeTicks : SDL_GetTicks();
}

// The wall clock in milliseconds, so that a stop shorter than a second still counts.
int64_t wallMs() {
    if (fakeClock) return int64_t(fakeStartSeconds) * 1000 + fakeTicks + fakeSuspendedMs;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace

// In a browser the game's own pauses are its only yields to the page (SDL's are switched off,
// see the web build's link): the yields are then calls the build can see, so only the game's
// functions on the way to one need the asynchronous transform.
void realDelay(uint32_t ms) {
#ifdef __EMSCRIPTEN__
    emscripten_sleep(ms);
#else
    SDL_Delay(ms);
#endif
}

uint32_t platformTicks() {
    return (stopped ? stoppedAt : rawTicks()) - stoppedMs;
}

void platformDelay(uint32_t ms) {
    if (fakeClock)
        fakeTicks += ms;
    else
        realDelay(ms);
}

time_t platformTime() {
    return time_t(((stopped ? wallStoppedAt : wallMs()) - wallStoppedMs) / 1000);
}

void stopGameClock() {
    if (stopped) return;
    stopped = true;
    stoppedAt = rawTicks();
    wallStoppedAt = wallMs();
}

void restartGameClock() {
    if (!stopped) return;
    stopped = false;
    stoppedMs += rawTicks() - stoppedAt;
    wallStoppedMs += wallMs() - wallStoppedAt;
}

void useFakeClock(bool fake, time_t startSeconds) {
    fakeClock = fake;
    fakeTicks = 0;
    fakeStartSeconds = startSeconds;
    fakeSuspendedMs = 0;
    stopped = false;
    stoppedMs = 0;
    wallStoppedMs = 0;
}

void advanceFakeClock(uint32_t ms) {
    fakeTicks += ms;
}

void suspendFakeClock(uint32_t ms) {
    fakeSuspendedMs += ms;
}

bool fakeClockInUse() {
    return fakeClock;
}
