// Text drawing, the volume steps and presenting the frame at the screen offsets.
#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/VideoQuery.h"
#include "support/Harness.h"

namespace {
// Rows of the back surface that hold any non-black pixel.
std::vector<bool> inkedRows() {
    std::vector<bool> rows(240, false);
    // A row's scan stops at its first inked pixel.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320 && !rows[y]; ++x)
            rows[y] = backPixel(x, y) != 0;
    return rows;
}

int firstInkedRow(const std::vector<bool>& rows, int from, int to) {
    // The row `to` itself is not searched, so neighbouring ranges can share a bound without
    // counting a row twice.
    for (int y = from; y < to; ++y)
        if (rows[y]) return y;
    return -1;
}

void clearBack() {
    // Black is what inkedRows takes for blank, so anything drawn earlier must be wiped before a
    // measurement.
    SDL_FillRect(gameContext.backSurface, nullptr, 0);
}

TEST(DrawText, CountZeroDrawsNothing) {
    HeadlessGame game;
    clearBack();
    drawText(gameContext.backSurface, gameContext.font, "Hello", 0, 10, 10, 0, colorWhite);
    EXPECT_EQ(firstInkedRow(inkedRows(), 0, 240), -1);
}

TEST(DrawText, EmptyLineKeepsItsPlace) {
    HeadlessGame game;
    ASSERT_NE(gameContext.font, nullptr);
    int skip = TTF_FontLineSkip(gameContext.font);
    int gap = 3;
    clearBack();
    drawText(gameContext.backSurface, gameContext.font, "A\n\nB", 4, 10, 10, gap, colorWhite);
    std::vector<bool> rows = inkedRows();
    // The gap is added to every line's height, the empty one's too: with a skip of 20 the lines
    // would start at rows 10, 33 and 56.
    int lineHeight = skip + gap;
    EXPECT_NE(firstInkedRow(rows, 10, 10 + lineHeight), -1) << "line 0";
    EXPECT_EQ(firstInkedRow(rows, 10 + lineHeight, 10 + 2 * lineHeight), -1) << "line 1";
    EXPECT_NE(firstInkedRow(rows, 10 + 2 * lineHeight, 10 + 3 * lineHeight), -1) << "line 2";
}

TEST(DrawText, CountCutsTheText) {
    HeadlessGame game;
    int skip = TTF_FontLineSkip(gameContext.font);
    clearBack();
    // The line feed counts as a character, so a count of 2 takes "A" and the feed and stops before
    // "B".
    drawText(gameContext.backSurface, gameContext.font, "A\nB", 2, 10, 10, 0, colorWhite);
    EXPECT_EQ(firstInkedRow(inkedRows(), 10 + skip, 240), -1);
}

// A text of more lines than the line store draws its first lines and cuts the rest.
TEST(DrawText, TooManyLinesDrawTheFirstOnes) {
    HeadlessGame game;
    int skip = TTF_FontLineSkip(gameContext.font);
    for (int lines : {100, 101, 150}) {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += "A\n";
        clearBack();
        drawText(gameContext.backSurface, gameContext.font, text.c_str(), text.size(), 10, 10, 0,
                 colorWhite);
        std::vector<bool> rows = inkedRows();
        EXPECT_NE(firstInkedRow(rows, 10, 10 + skip), -1) << lines << " lines, first line";
        EXPECT_NE(firstInkedRow(rows, 10 + skip, 10 + 2 * skip), -1) << lines << " lines, second";
    }
}

TEST(Volume, StepsOfEightBoundedAtTheEnds) {
    struct Case {
        int start;
        bool up;
        int expected;
    };
    // The bound is tested on the volume before the step, not on the result: 128 up and 0 down stay
    // put, but 124 is still below 128 and goes to 132, and 4 is still above 0 and goes to -4.
    const Case cases[] = {
        {128, true, 128}, {120, true, 128},  {124, true, 132}, {0, true, 8},
        {0, false, 0},    {128, false, 120}, {8, false, 0},    {4, false, -4},
    };
    HeadlessGame game;
    for (const Case& c : cases) {
        gameContext.volume = c.start;
        c.up ? volumeUp() : volumeDown();
        EXPECT_EQ(gameContext.volume, c.expected) << c.start << (c.up ? " up" : " down");
        // Mix_Volume with -1 only reads the channel's volume. The mixer holds at most 128, so a
        // setting of 132 reads back as 128. Cases that change nothing or end below zero are left
        // out, as a negative value sets no volume in the mixer.
        if (c.expected != c.start && c.expected >= 0) {
            EXPECT_EQ(Mix_Volume(0, -1), std::min(c.expected, 128));
        }
    }
}

TEST(Volume, WithoutAudioOnlyTheSettingChanges) {
    StartOptions silent = headlessStartOptions();
    silent.audioFails = true;
    HeadlessGame game(silent);
    gameContext.volume = 64;
    volumeUp();
    EXPECT_EQ(gameContext.volume, 72);
    playSound(1);
    playMusic(0);
    // The request is recorded even though there is no audio to play it.
    EXPECT_EQ(requestedSounds(), std::vector<int>{1});
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(PresentFrame, BackSurfaceLandsAtTheOffsetsOnTheTvDisplay) {
    StartOptions tv = headlessStartOptions();
    tv.tvOutput = true;
    HeadlessGame game(tv);
    ASSERT_EQ(gameContext.screen->w, 360);
    ASSERT_EQ(gameContext.screen->h, 288);
    // The 320x240 picture is centred on the 360x288 display: (360 - 320) / 2 = 20 and (288 - 240)
    // / 2 = 24.
    EXPECT_EQ(gameContext.screenOffsetX, 20);
    EXPECT_EQ(gameContext.screenOffsetY, 24);
    SDL_FillRect(gameContext.backSurface, nullptr,
                 SDL_MapRGB(gameContext.backSurface->format, 255, 255, 255));
    // Moving the picture off centre after start-up shows that presentFrame goes by the current
    // offset.
    gameContext.screenOffsetX = 6;
    presentFrame();
    SDL_Surface* screen = gameContext.screen;
    auto at = [screen](int x, int y) {
        // The pitch is in bytes and a pixel takes two, so half the pitch is the step from one row
        // to the next.
        return static_cast<Uint16*>(screen->pixels)[y * screen->pitch / 2 + x] != 0;
    };
    EXPECT_FALSE(at(5, 24));
    EXPECT_TRUE(at(6, 24));
    EXPECT_FALSE(at(6, 23));
    // The last white pixel is at 6 + 319 = 325 and 24 + 239 = 263; one step further right or down
    // must be black.
    EXPECT_TRUE(at(325, 263));
    EXPECT_FALSE(at(326, 263));
    EXPECT_FALSE(at(325, 264));
}
} // namespace
