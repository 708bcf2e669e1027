// On a handheld: the picture in the middle of the device's screen at its whole scale, and
// Select and Start held together for a second quitting the game.
#include <gtest/gtest.h>

#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "support/Harness.h"

namespace {
Uint16 videoPixel(int x, int y) {
    SDL_Surface* video = SDL_GetVideoSurface();
    return static_cast<Uint16*>(video->pixels)[y * video->pitch / 2 + x];
}

TEST(Handheld, ThePictureSitsInTheMiddleOfTheScreenWithBlackBorders) {
    const struct {
        int screenWidth, screenHeight, windowWidth, windowHeight, x, y;
    } cases[] = {
        {640, 480, 320, 240, 0, 0}, {720, 720, 360, 360, 20, 60}, {480, 320, 480, 320, 80, 40}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        StartOptions options = headlessStartOptions();
        options.handheldWidth = c.screenWidth;
        options.handheldHeight = c.screenHeight;
        HeadlessGame game(options);
        SDL_Surface* video = SDL_GetVideoSurface();
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->w, c.windowWidth);
        EXPECT_EQ(video->h, c.windowHeight);
        // The screens draw on a surface of the console's size whatever the device.
        EXPECT_EQ(gameContext.screen->w, 320);
        EXPECT_EQ(gameContext.screen->h, 240);
        SDL_FillRect(gameContext.backSurface, nullptr, 0xffff);
        presentFrame(nullptr);
        EXPECT_EQ(videoPixel(c.x, c.y), 0xffff);
        EXPECT_EQ(videoPixel(c.x + 319, c.y + 239), 0xffff);
        // The borders, where there are any, stay black.
        if (c.x > 0) {
            EXPECT_EQ(videoPixel(c.x - 1, c.y), 0);
            EXPECT_EQ(videoPixel(c.x + 320, c.y + 239), 0);
        }
        if (c.y > 0) {
            EXPECT_EQ(videoPixel(c.x, c.y - 1), 0);
            EXPECT_EQ(videoPixel(c.x + 319, c.y + 240), 0);
        }
    }
}

// The frame on which the game was asked to quit (-1 for none in 80 frames) when Select and
// Start are held from frame 5 for `frames` frames.
int quitFrame(bool handheld, int frames) {
    StartOptions options = headlessStartOptions();
    options.handheldWidth = handheld ? 640 : 0;
    options.handheldHeight = handheld ? 480 : 0;
    HeadlessGame game(options);
    ScriptedPad()
        .hold(5, 5 + frames - 1, ButtonSelect)
        .hold(5, 5 + frames - 1, ButtonStart)
        .install();
    for (int frame = 0; frame < 80; ++frame) {
        // A screen may pump more than once in a frame: the hold is still counted once a frame.
        pumpButtons(VolumeButtons::Volume, [](ButtonEvent) {});
        pumpButtons(VolumeButtons::Volume, [](ButtonEvent) {});
        if (gameQuitAsked()) return frame;
        presentFrame(nullptr);
    }
    return -1;
}

TEST(Handheld, SelectAndStartHeldForASecondQuit) {
    EXPECT_EQ(quitFrame(true, handheldQuitFrames), 5 + handheldQuitFrames - 1);
    EXPECT_EQ(quitFrame(true, 60), 5 + handheldQuitFrames - 1);
    EXPECT_EQ(quitFrame(true, handheldQuitFrames - 1), -1); // let go too soon
    EXPECT_EQ(quitFrame(false, 60), -1);                    // a desktop has no such pair
}
} // namespace
