// Password entry: accepted, refused and room-select words, typing keys, leaving, the cursor.
#include <gtest/gtest.h>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"
#include "support/ScreenRun.h"

namespace {

// Plays scripted button presses into the password screen of a headless game and checks what comes
// out: the next state, the room number, the printed line, the sounds and the cursor's place. A
// test fills a ScriptedPad, with typeWord walking the letter grid and moving frame and place on,
// and then runScreen plays it. The results land in the global gameContext, which carries over from
// row to row within a test, so rows that depend on a value set it first.
class PasswordEntry : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(PasswordEntry, WordsLeadWhereTheyShould) {
    // An accepted word prints its table index and stores it as the room number, while a refused
    // one prints -1. RUSS shares three letters with RUSK, so a match on less than the whole word
    // would fail its row.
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
        pad.tap(frame + 2, ButtonSelect); // only a refused word is still on the screen
        uint32_t start = platformTicks();
        ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
        EXPECT_EQ(gameContext.gameState, c.state) << c.word;
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber) << c.word;
        EXPECT_EQ(run.output, c.output) << c.word;
        // The same 250 ticks are expected of accepted and refused words, however many frames the
        // typing took.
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
    // Reuses frame and place from the first word. Had the refused letters stayed in the entry,
    // this word could not come out as 24.
    typeWord(pad, frame, place, passwordTable[24]); // walked from Z, where the cursor stayed
    ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
    EXPECT_EQ(run.output, "Getlevel : -1\nGetlevel : 24\n");
    EXPECT_EQ(gameContext.roomNumber, 24);
}

TEST_F(PasswordEntry, OnlyTheLetterButtonsType) {
    // Four presses of a typing button make a full word, which is looked up and refused with -1.
    // Other buttons leave the entry short, so nothing is printed.
    const struct {
        int button;
        const char* output;
    } cases[] = {{ButtonA, "Getlevel : -1\n"},
                 {ButtonY, "Getlevel : -1\n"},
                 {ButtonStickClick, "Getlevel : -1\n"},
                 {ButtonStart, ""},
                 {ButtonL, ""},
                 {ButtonR, ""}};
    for (auto c : cases) {
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, {c.button, c.button, c.button, c.button});
        pad.tap(frame + 2, ButtonSelect);
        ScreenRun run = runScreen(game, Password, runPasswordEntry, pad);
        EXPECT_EQ(run.output, c.output) << "button " << c.button;
    }
}

TEST_F(PasswordEntry, BackButtonsReturnToTheTitle) {
    for (int button : {ButtonSelect, ButtonB, ButtonX}) {
        ScreenRun run = runScreen(game, Password, runPasswordEntry,
                                  ScriptedPad().tap(2, ButtonA).tap(4, button));
        EXPECT_EQ(gameContext.gameState, Title) << button;
        // Frames count from 0, so leaving on the tap at frame 4 makes five.
        EXPECT_EQ(run.frames, 5) << button;
        EXPECT_EQ(run.output, "");
    }
}

TEST_F(PasswordEntry, CursorIsDrawnOverItsLetterAndStopsAtTheBlankCells) {
    // Cells are 36 pixels apart: four accepted steps right and three down give x 50 + 4 * 36 = 194
    // and y 75 + 3 * 36 = 183. Refused moves make no sound, so the last row has nine presses but
    // seven sounds.
    const struct {
        std::vector<int> moves;
        int x, y;
        std::vector<int> sounds;
    } cases[] = {
        {{}, 50, 75, {}},
        {{ButtonLeft, ButtonUp}, 50, 75, {}},
        {{ButtonRight, ButtonRight, ButtonRight, ButtonRight, ButtonRight, ButtonRight,
          ButtonRight},
         266,
         75,
         std::vector<int>(6, SoundMenu)},
        {{ButtonRight, ButtonRight, ButtonRight, ButtonRight, ButtonRight, ButtonRight, ButtonDown,
          ButtonDown, ButtonDown},
         266,
         147,
         std::vector<int>(8, SoundMenu)},
        {{ButtonDown, ButtonDown, ButtonDown, ButtonRight, ButtonRight, ButtonRight, ButtonRight,
          ButtonRight, ButtonRight},
         194,
         183,
         std::vector<int>(7, SoundMenu)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(cursorAtAfter(game, Password, runPasswordEntry, c.moves, "graphics/select.png",
                                  c.x, c.y))
            << c.moves.size() << " moves";
        EXPECT_EQ(requestedSounds(), c.sounds) << c.moves.size() << " moves";
    }
}

} // namespace
