// The title menu: entries, cursor edges and sounds, music, volume and the picture position.
#include <gtest/gtest.h>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Runs the title menu in a headless game and checks where its four entries lead, which moves
// sound, when music starts, and how the volume and the picture offset change. Each run is a script
// of presses ending in a choice or Select, and its results are read back from gameContext. Since
// that context lasts through a whole test, table rows set the room number, volume, music or
// offsets they depend on. A second fixture starts the game with a wider TV screen, where the
// picture has room to move.
class TitleScreen : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(TitleScreen, EntriesLeadToTheirScreens) {
    // The menu does not wrap: a fourth Down stays on Credits and an Up at the top stays on the
    // first entry, both silently. Left, Right, B and X neither move the cursor nor sound.
    const struct {
        std::vector<int> moves;
        int choose;
        GameState state;
        std::vector<int> sounds;
    } cases[] = {
        {{}, ButtonStart, Story, {SoundSelect}},
        {{ButtonDown}, ButtonA, Password, {SoundMenu, SoundSelect}},
        {{ButtonDown, ButtonDown}, ButtonY, Options, {SoundMenu, SoundMenu, SoundSelect}},
        {{ButtonDown, ButtonDown, ButtonDown},
         ButtonStickClick,
         Credits,
         {SoundMenu, SoundMenu, SoundMenu, SoundSelect}},
        {{ButtonDown, ButtonDown, ButtonDown, ButtonDown},
         ButtonStart,
         Credits,
         {SoundMenu, SoundMenu, SoundMenu, SoundSelect}},
        {{ButtonUp}, ButtonStart, Story, {SoundSelect}},
        {{ButtonDown, ButtonUp, ButtonUp}, ButtonStart, Story, {SoundMenu, SoundMenu, SoundSelect}},
        {{ButtonDown, ButtonLeft, ButtonRight, ButtonB, ButtonX},
         ButtonStart,
         Password,
         {SoundMenu, SoundSelect}},
        {{}, ButtonSelect, Quit, {}},
    };
    for (const auto& c : cases) {
        gameContext.roomNumber = 17;
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.moves);
        pad.tap(frame, c.choose);
        ScreenRun run = runScreen(game, Title, runTitleScreen, pad);
        EXPECT_EQ(gameContext.gameState, c.state) << "after " << c.moves.size() << " moves";
        EXPECT_EQ(requestedSounds(), c.sounds) << "after " << c.moves.size() << " moves";
        // Starting a new game sets the room to 0; the other choices must leave the 17 alone.
        EXPECT_EQ(gameContext.roomNumber, c.state == Story ? 0 : 17);
        // The screen ends on the very frame of the choice. With no moves that is frame 2, the
        // third frame.
        EXPECT_EQ(run.frames, frame + 1);
    }
}

TEST_F(TitleScreen, CursorStandsBesideEachEntry) {
    const int rows[] = {66, 100, 136, 175};
    ScriptedPad pad;
    int frame = 2;
    // Spaced 3 frames apart, the Downs fall at 2, 5 and 8, and the looks at 1, 4, 7 and 10 find
    // the cursor at rest on each entry in turn.
    pressAll(pad, frame, {ButtonDown, ButtonDown, ButtonDown}, 3);
    pad.tap(frame, ButtonSelect);
    std::vector<int> seenAt;
    watchFrames([&](int f) {
        for (int entry = 0; entry < 4; ++entry)
            if (f == 3 * entry + 1 && keyedPictureAt("graphics/titleselector.png", 71, rows[entry]))
                seenAt.push_back(entry + 1);
    });
    runScreen(game, Title, runTitleScreen, pad);
    EXPECT_EQ(seenAt, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TitleScreen, TitleMusicStartsOnlyIntoSilence) {
    ASSERT_TRUE(gameContext.audioAvailable);
    const struct {
        bool musicOn;
        bool playingBefore;
        bool playingAfter;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        gameContext.musicOn = c.musicOn;
        // The row before may have left music playing, and two of the rows need silence.
        Mix_HaltMusic();
        if (c.playingBefore) Mix_PlayMusic(gameContext.music[3], -1);
        runScreen(game, Title, runTitleScreen, ScriptedPad().tap(2, ButtonSelect));
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.playingAfter) << c.musicOn << c.playingBefore;
    }
}

TEST_F(TitleScreen, VolumeButtonsStepByEight) {
    // Up does nothing at 128 and Down nothing at 0, while a step from 124 is taken whole, to 132.
    const struct {
        int32_t before;
        int button;
        int32_t after;
    } cases[] = {{128, ButtonVolumeUp, 128},
                 {120, ButtonVolumeUp, 128},
                 {124, ButtonVolumeUp, 132},
                 {0, ButtonVolumeDown, 0},
                 {128, ButtonVolumeDown, 120}};
    for (auto c : cases) {
        gameContext.volume = c.before;
        runScreen(game, Title, runTitleScreen, ScriptedPad().tap(2, c.button).tap(4, ButtonSelect));
        EXPECT_EQ(gameContext.volume, c.after) << c.before << " button " << c.button;
    }
}

TEST_F(TitleScreen, PictureStaysOnAFullSizeDisplay) {
    gameContext.screenOffsetX = gameContext.screenOffsetY = 0;
    ScriptedPad pad;
    // L is pressed and not released, so it is held under all four directions. On the TV screen the
    // same input moves the picture; here the offsets must stay at 0.
    pad.press(2, ButtonL);
    int frame = 3;
    pressAll(pad, frame, {ButtonUp, ButtonLeft, ButtonDown, ButtonRight});
    pad.tap(frame, ButtonSelect);
    runScreen(game, Title, runTitleScreen, pad);
    EXPECT_EQ(gameContext.screenOffsetX, 0);
    EXPECT_EQ(gameContext.screenOffsetY, 0);
}

// Starts the game with TV output, whose screen is 360 pixels wide. The picture's 320 leave 40 to
// spare, which is the largest x offset expected below.
class TitleScreenOnTv : public testing::Test {
  protected:
    HeadlessGame game{tvOutputStart()};
};

TEST_F(TitleScreenOnTv, ReleasingADirectionWithButton10HeldMovesThePicture) {
    ASSERT_EQ(gameContext.screen->w, 360);
    // A release moves the picture by 2 pixels: two Ups and a Left turn (20, 24) into (18, 20). At
    // the edges it stops, so 25 Rights give 40 rather than 20 + 50 = 70, and 15 Ups give 0.
    const struct {
        const char* name;
        bool holdL;
        std::vector<int> taps;
        int32_t x, y; // from (20, 24)
    } cases[] = {
        {"without L", false, {ButtonUp, ButtonLeft, ButtonDown, ButtonRight}, 20, 24},
        {"up and left", true, {ButtonUp, ButtonUp, ButtonLeft}, 18, 20},
        {"down and right", true, {ButtonDown, ButtonRight, ButtonRight, ButtonRight}, 26, 26},
        {"to the right edge", true, std::vector<int>(25, ButtonRight), 40, 24},
        {"to the top edge", true, std::vector<int>(15, ButtonUp), 20, 0},
    };
    for (const auto& c : cases) {
        // The offsets outlast a run, so each row has to start again from the same place.
        gameContext.screenOffsetX = 20;
        gameContext.screenOffsetY = 24;
        ScriptedPad pad;
        if (c.holdL) pad.press(2, ButtonL);
        int frame = 3;
        pressAll(pad, frame, c.taps);
        // L is let go before the extra Right, which must then have no effect on the offsets in any
        // row.
        pad.release(frame, ButtonL).tap(frame + 2, ButtonRight).tap(frame + 4, ButtonSelect);
        runScreen(game, Title, runTitleScreen, pad);
        EXPECT_EQ(gameContext.screenOffsetX, c.x) << c.name;
        EXPECT_EQ(gameContext.screenOffsetY, c.y) << c.name;
    }
}

TEST_F(TitleScreenOnTv, MenuStillMovesWhileButton10IsHeld) {
    ScriptedPad pad;
    // Down is pressed but not released. The menu moves on the press, so Start picks the second
    // entry, while the picture would move on the release, so its offset stays at 24.
    pad.press(2, ButtonL).press(4, ButtonDown);
    pad.tap(6, ButtonStart).release(8, ButtonL);
    runScreen(game, Title, runTitleScreen, pad);
    EXPECT_EQ(gameContext.gameState, Password);
    EXPECT_EQ(gameContext.screenOffsetY, 24) << "the direction is still held";
}

} // namespace
