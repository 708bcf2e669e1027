// Moving the picture on the display: steps of two and the four edges.
#include "menus/ScreenNudge.h"

#include <gtest/gtest.h>

namespace {

// Each row presses one button at one offset and gives the offset expected afterwards;
// nudgeScreenOffset changes x and y in place and returns whether it moved them.
TEST(ScreenNudge, StepsOfTwoInsideTheDisplay) {
    // The largest offset is the room to spare: 360 - 320 = 40 across and 288 - 240 = 48 down. The
    // lcd area has none, so all four directions are refused there.
    const NudgeArea tv{320, 240, 360, 288};
    const NudgeArea lcd{320, 240, 320, 240};
    // A step is taken whole or not at all: 46 goes down to 48, but 39 stays, since 41 would pass
    // the edge at 40.
    const struct {
        const char* name;
        NudgeArea area;
        int button;
        int32_t x, y;
        int32_t expectedX, expectedY;
    } cases[] = {
        {"up", tv, 0, 20, 24, 20, 22},          {"left", tv, 2, 20, 24, 18, 24},
        {"down", tv, 4, 20, 24, 20, 26},        {"right", tv, 6, 20, 24, 22, 24},
        {"up at 1", tv, 0, 20, 1, 20, 1},       {"up at 2", tv, 0, 20, 2, 20, 0},
        {"left at 0", tv, 2, 0, 24, 0, 24},     {"down at 48", tv, 4, 20, 48, 20, 48},
        {"down at 46", tv, 4, 20, 46, 20, 48},  {"right at 40", tv, 6, 40, 24, 40, 24},
        {"right at 39", tv, 6, 39, 24, 39, 24}, {"other button", tv, 8, 20, 24, 20, 24},
        {"lcd up", lcd, 0, 0, 0, 0, 0},         {"lcd left", lcd, 2, 0, 0, 0, 0},
        {"lcd down", lcd, 4, 0, 0, 0, 0},       {"lcd right", lcd, 6, 0, 0, 0, 0},
    };
    for (auto c : cases) {
        int32_t x = c.x, y = c.y;
        bool moved = nudgeScreenOffset(c.button, c.area, x, y);
        EXPECT_EQ(x, c.expectedX) << c.name;
        EXPECT_EQ(y, c.expectedY) << c.name;
        EXPECT_EQ(moved, x != c.x || y != c.y) << c.name;
    }
}

} // namespace
