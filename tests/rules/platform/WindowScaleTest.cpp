// The window's scale when none is given: the largest whole factor the desktop holds.
#include <gtest/gtest.h>

#include "platform/WindowScale.h"

namespace {
TEST(WindowScale, WithoutScaleTheWindowTakesTheLargestThatFits) {
    const struct {
        int desktopWidth, desktopHeight, scale;
    } cases[] = {{1920, 1080, 4}, {1280, 720, 3},  {1280, 719, 2},   {960, 720, 3},
                 {640, 480, 2},   {639, 480, 1},   {320, 240, 1},    {200, 100, 1},
                 {0, 0, 1},       {7680, 4320, 8}, {20000, 20000, 8}};
    for (auto c : cases)
        EXPECT_EQ(fittingScale(c.desktopWidth, c.desktopHeight, 320, 240), c.scale)
            << c.desktopWidth << "x" << c.desktopHeight;
}
} // namespace
