// The handheld's picture: the whole scale for each screen, its borders, the size named by the
// launcher, and the held pair that quits.
#include <gtest/gtest.h>

#include "platform/ComboHold.h"
#include "platform/HandheldScreen.h"

namespace {
TEST(HandheldScreen, ThePictureTakesTheLargestWholeScaleCentred) {
    const struct {
        int width, height, scale, windowWidth, windowHeight, x, y;
    } cases[] = {
        {640, 480, 2, 320, 240, 0, 0},   // the screen every port must run on: all of it
        {720, 720, 2, 360, 360, 20, 60}, // square: 2x with borders, never 2.25x
        {480, 320, 1, 480, 320, 80, 40}, // smaller: 1x in the middle, never 1.33x
        {1280, 720, 3, 426, 240, 53, 0}, // a wide television over HDMI
        {854, 480, 2, 427, 240, 53, 0},  // an odd width: the extra column is border
        {320, 240, 1, 320, 240, 0, 0},   // the console's own screen
        {240, 160, 1, 320, 240, 0, 0},   // too small: the picture alone, clipped by SDL
        {0, 0, 1, 320, 240, 0, 0},       // unknown
    };
    for (auto c : cases) {
        HandheldLayout layout = handheldLayout(c.width, c.height, 320, 240);
        EXPECT_EQ(layout.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(layout.windowWidth, c.windowWidth) << c.width << "x" << c.height;
        EXPECT_EQ(layout.windowHeight, c.windowHeight) << c.width << "x" << c.height;
        EXPECT_EQ(layout.pictureX, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(layout.pictureY, c.y) << c.width << "x" << c.height;
    }
}

TEST(HandheldScreen, TheLaunchersSizeIsReadOrRefused) {
    const struct {
        const char* text;
        bool read;
        int width, height;
    } cases[] = {
        {"640x480", true, 640, 480}, {"720x720", true, 720, 720}, {"480x320", true, 480, 320},
        {"640", false, 1, 1},        {"640x", false, 1, 1},       {"x480", false, 1, 1},
        {"640x480x", false, 1, 1},   {"0x480", false, 1, 1},      {"-640x480", false, 1, 1},
        {"99999x480", false, 1, 1},  {"", false, 1, 1},           {nullptr, false, 1, 1}};
    for (auto c : cases) {
        int width = 1, height = 1;
        EXPECT_EQ(parseScreenSize(c.text, width, height), c.read) << (c.text ? c.text : "null");
        EXPECT_EQ(width, c.width) << (c.text ? c.text : "null");
        EXPECT_EQ(height, c.height) << (c.text ? c.text : "null");
    }
}

// Held frames as a string: '1' both buttons down that frame, '0' not; the frames that quit.
std::string quitFrames(const char* held, int needed) {
    ComboHold hold(needed);
    std::string said;
    for (int frame = 0; held[frame]; ++frame)
        said += hold.step(held[frame] == '1') ? 'Q' : '.';
    return said;
}

TEST(HandheldScreen, ThePairQuitsOnceAfterItsWholeHold) {
    EXPECT_EQ(quitFrames("1111", 4), "...Q");
    EXPECT_EQ(quitFrames("111011110", 4), ".......Q."); // a break starts the count again
    EXPECT_EQ(quitFrames("11111111", 4), "...Q....");   // held on: said once
    EXPECT_EQ(quitFrames("111", 4), "...");
    EXPECT_EQ(quitFrames("1111011110", 4), "...Q....Q."); // let go and held again
}
} // namespace
