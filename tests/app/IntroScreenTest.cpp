// The intro splash: the three wipes frame by frame, the two pauses and the buttons that end it.
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "platform/Clock.h"
#include "support/ScreenRun.h"

namespace {

const Uint32 black = 0x000000, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

// Plain pictures make the wipe measurable: the going picture shows only through the hole.
void plantPlainPictures() {
    plantPlainPicture("graphics/sdlpowered.png", 255, 0, 0);
    plantPlainPicture("graphics/harrowdane.png", 0, 255, 0);
    plantPlainPicture("graphics/title.png", 0, 0, 255);
}

class IntroScreen : public testing::Test {
  protected:
    void SetUp() override { plantPlainPictures(); }
    HeadlessGame game;
};

// On the TV output the intro's own surfaces are display-sized; only 320x240 of them shows.
class IntroScreenOnTv : public testing::Test {
  protected:
    void SetUp() override { plantPlainPictures(); }
    HeadlessGame game{tvOutputStart()};
};

struct WipeFrame {
    int w, h;
    Uint32 going, coming;
};

// 17 frames of the first wipe, then 9 of each of the other two, each starting as a band.
std::vector<WipeFrame> expectedWipes() {
    std::vector<WipeFrame> frames;
    for (int k = 0; k <= 16; ++k)
        frames.push_back({320 - 20 * k, 240 - 15 * k, black, red});
    for (auto [going, coming] : {std::pair{red, green}, std::pair{green, blue}})
        for (int k = 0; k <= 8; ++k)
            frames.push_back({320 - 20 * k, 120 - 15 * k, going, coming});
    return frames;
}

// Runs the whole intro and checks every frame's hole against the expected sizes.
void checkWipes(HeadlessGame& game) {
    std::vector<WipeFrame> expected = expectedWipes();
    ASSERT_EQ(expected.size(), 35u);
    std::vector<std::string> faults;
    watchFrames([&](int frame) {
        if (frame >= 35) return;
        const WipeFrame& e = expected[frame];
        SDL_Rect hole = {Sint16(160 - e.w / 2), Sint16(120 - e.h / 2), Uint16(e.w), Uint16(e.h)};
        SDL_Rect all = {0, 0, 320, 240};
        int going = countBackPixels(hole, e.going);
        int coming = countBackPixels(all, e.coming);
        if (going != e.w * e.h || coming != 320 * 240 - e.w * e.h)
            faults.push_back("frame " + std::to_string(frame) + ": hole " + std::to_string(going) +
                             ", outside " + std::to_string(coming));
    });
    uint32_t start = platformTicks();
    ScreenRun run = runScreen(game, Intro, runIntroScreen, ScriptedPad());
    EXPECT_EQ(run.frames, 35);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(platformTicks() - start, 4000u);
    EXPECT_EQ(gameContext.gameState, Title);
    EXPECT_TRUE(requestedSounds().empty());
    EXPECT_EQ(run.output, "");
}

TEST_F(IntroScreen, HoleShrinksFrameByFrameThroughThreeWipes) {
    checkWipes(game);
}

TEST_F(IntroScreenOnTv, WipesTheSameCentredPicture) {
    ASSERT_EQ(gameContext.screen->w, 360);
    checkWipes(game);
}

TEST_F(IntroScreen, ButtonsEndItAfterTheCurrentFrame) {
    const struct {
        int frame;
        int button;
        GameState state;
        int frames;
        uint32_t paused;
    } cases[] = {
        {3, 9, Quit, 4, 0},      {3, 8, Title, 4, 0},       {5, 16, Title, 6, 0},
        {10, 12, Title, 11, 0},  {16, 0, Title, 17, 2000}, // the last frame of the first wipe
        {25, 9, Quit, 26, 4000}, {20, 17, Title, 21, 2000},
    };
    for (const auto& c : cases) {
        int volume = gameContext.volume;
        uint32_t start = platformTicks();
        ScreenRun run =
            runScreen(game, Intro, runIntroScreen, ScriptedPad().tap(c.frame, c.button));
        EXPECT_EQ(gameContext.gameState, c.state) << "button " << c.button;
        EXPECT_EQ(run.frames, c.frames) << "button " << c.button;
        EXPECT_EQ(platformTicks() - start, c.paused) << "button " << c.button;
        EXPECT_EQ(gameContext.volume, volume) << "the intro has no volume buttons";
    }
}

} // namespace

namespace {
// The desktop's hint key belongs to the puzzle room: here, where any button leaves, it is none.
TEST_F(IntroScreen, TheHintKeyIsNoButtonOutsideThePuzzleRoom) {
    ScreenRun plain = runScreen(game, Intro, runIntroScreen, ScriptedPad());
    ScreenRun hinted = runScreen(game, Intro, runIntroScreen, ScriptedPad().tap(3, ButtonHint));
    EXPECT_EQ(hinted.frames, plain.frames);
    EXPECT_EQ(hinted.output, plain.output);
}
} // namespace
