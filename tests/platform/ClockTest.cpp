// The game's clock across stops (an overlay open) and suspends (the machine asleep): the room's
// time counts what the player could play, on the wall clock the room reads.
#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {
struct ClockCase {
    const char* name;
    bool stop;          // an overlay open over the whole interval
    uint32_t runMs;     // time the machine runs in the interval
    uint32_t suspendMs; // time it sleeps in the interval
    time_t seconds;     // what the room clock moves by
    uint32_t ticks;     // what the game's ticks move by
};

TEST(Clock, StopsAreTakenOffTheClockTheyAreMeasuredOn) {
    const ClockCase cases[] = {
        {"playing", false, 5000, 0, 5, 5000},
        {"asleep while playing", false, 2000, 3600000, 3602, 2000},
        {"paused", true, 5000, 0, 0, 0},
        {"paused across a suspend", true, 2000, 3600000, 0, 0},
        {"a suspend, then the pause goes on", true, 900, 60500, 0, 0},
    };
    for (const ClockCase& c : cases) {
        useFakeClock(true);
        advanceFakeClock(1500); // the room has run a while
        time_t seconds = platformTime();
        uint32_t ticks = platformTicks();
        if (c.stop) stopGameClock();
        advanceFakeClock(c.runMs / 2);
        suspendFakeClock(c.suspendMs);
        advanceFakeClock(c.runMs - c.runMs / 2);
        if (c.stop) restartGameClock();
        EXPECT_EQ(platformTime() - seconds, c.seconds) << c.name;
        EXPECT_EQ(platformTicks() - ticks, c.ticks) << c.name;
        // After the stop both clocks go on together again.
        advanceFakeClock(3000);
        EXPECT_EQ(platformTime() - seconds, c.seconds + 3) << c.name;
        EXPECT_EQ(platformTicks() - ticks, c.ticks + 3000) << c.name;
    }
    useFakeClock(false);
}
} // namespace
