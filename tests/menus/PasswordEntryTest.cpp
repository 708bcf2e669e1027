// Password entry: accepted, refused and room-select words, typing keys, leaving, the cursor.
#include <gtest/gtest.h>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "platform/Clock.h"
#include "support/ScreenRun.h"

namespace {

class PasswordEntry : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(PasswordEntry, WordsLeadWhereTheyShould) {
    const struct {
        const char* word;
        GameState state;
        int32_t roomNumber; // 17 when untouched
        const char* output;
        bool musicPlays;
    } cases[] = {
        {"RUSK", StageSelect, 17, "Getlevel : 0\ngamestate = stageSelect\n", true},
        {passwordTable[1], Story, 1, "Getlevel : 1\n", false},
        {passwordTable[11], Story, 11, "Getlevel : 11\n", false},
        {passwordTable[35], Story, 35, "Getlevel : 35\n", false},
        {"ZZZZ", Title, 17, "Getlevel : -1\n", true},
        {"RUSS", Title, 17, "Getlevel : -1\n", true},
    };
    for (const auto& c : cases) {
        gameContext.roomNumber = 17;
        Mix_PlayMusic(gameContext.music[0], -1);
        ScriptedPad pad;
        int frame = 2;
        GridPlace place{0, 0};
        typeWord(pad, frame, place, c.word);
        pad.tap(frame + 2, 9); // only a refused word is still on the screen
        uint32_t start = platformTicks();
        ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
        EXPECT_EQ(gameContext.gameState, c.state) << c.word;
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber) << c.word;
        EXPECT_EQ(run.output, c.output) << c.word;
        EXPECT_EQ(platformTicks() - start, 250u) << c.word;
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.musicPlays) << c.word;
        bool refused = c.state == Title;
        EXPECT_EQ(requestedSounds().back(), refused ? SoundError : SoundSelect) << c.word;
    }
}

TEST_F(PasswordEntry, RefusedWordEmptiesTheEntryAndKeepsTheCursor) {
    ScriptedPad pad;
    int frame = 2;
    GridPlace place{0, 0};
    typeWord(pad, frame, place, "ZZZZ");
    typeWord(pad, frame, place, passwordTable[24]); // walked from Z, where the cursor stayed
    ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
    EXPECT_EQ(run.output, "Getlevel : -1\nGetlevel : 24\n");
    EXPECT_EQ(gameContext.roomNumber, 24);
}

TEST_F(PasswordEntry, OnlyTheLetterButtonsType) {
    const struct {
        int button;
        const char* output;
    } cases[] = {{12, "Getlevel : -1\n"},
                 {15, "Getlevel : -1\n"},
                 {18, "Getlevel : -1\n"},
                 {8, ""},
                 {10, ""},
                 {11, ""}};
    for (auto c : cases) {
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, {c.button, c.button, c.button, c.button});
        pad.tap(frame + 2, 9);
        ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
        EXPECT_EQ(run.output, c.output) << "button " << c.button;
    }
}

TEST_F(PasswordEntry, BackButtonsReturnToTheTitle) {
    for (int button : {9, 13, 14}) {
        ScreenRun run =
            runScreen(game, Password, runPasswordEntry, ScriptedPad().tap(2, 12).tap(4, button));
        EXPECT_EQ(gameContext.gameState, Title) << button;
        EXPECT_EQ(run.frames, 5) << button;
        EXPECT_EQ(run.output, "");
    }
}

TEST_F(PasswordEntry, CursorIsDrawnOverItsLetterAndStopsAtTheBlankCells) {
    const struct {
        std::vector<int> moves;
        int x, y;
        std::vector<int> sounds;
    } cases[] = {
        {{}, 50, 75, {}},
        {{2, 0}, 50, 75, {}},
        {{6, 6, 6, 6, 6, 6, 6}, 266, 75, std::vector<int>(6, SoundMenu)},
        {{6, 6, 6, 6, 6, 6, 4, 4, 4}, 266, 147, std::vector<int>(8, SoundMenu)},
        {{4, 4, 4, 6, 6, 6, 6, 6, 6}, 194, 183, std::vector<int>(7, SoundMenu)},
    };
    for (const auto& c : cases) {
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.moves);
        pad.tap(frame + 1, 9);
        bool seen = false;
        int look = frame;
        watchFrames([&](int f) {
            if (f == look) seen = keyedPictureAt("graphics/select.png", c.x, c.y);
        });
        runScreen(game, Password, runPasswordEntry, pad);
        EXPECT_TRUE(seen) << c.moves.size() << " moves";
        EXPECT_EQ(requestedSounds(), c.sounds) << c.moves.size() << " moves";
    }
}

} // namespace
