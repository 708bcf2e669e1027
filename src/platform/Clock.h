// Time for the game: ticks, pauses and wall-clock seconds, with a fake clock for tests.
#pragma once
#include <cstdint>
#include <ctime>

// Stand-ins for SDL_GetTicks, SDL_Delay and time(): the real clock by default.
uint32_t platformTicks();
void platformDelay(uint32_t ms);
time_t platformTime();
// A pause on the real clock whichever clock the game reads (the frame pacing's).
void realDelay(uint32_t ms);

// An overlay stops the game's clock while it is open: ticks and seconds stand still, and
// after the restart they go on from where they stopped.
void stopGameClock();
void restartGameClock();

// Tests and benchmarks run on a fake clock that only moves when told to (or when the game
// pauses), so nothing ever sleeps. The start-up switches it from StartOptions.
void useFakeClock(bool fake, time_t startSeconds = 1000000);
void advanceFakeClock(uint32_t ms);
// The machine asleep for `ms`: the wall clock moves on, the ticks do not.
void suspendFakeClock(uint32_t ms);
bool fakeClockInUse();
