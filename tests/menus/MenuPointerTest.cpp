// The menus by mouse: the pointer over an entry moves the hand there with the menu's sound, a
// click chooses it; a password is typed by clicking its letters.
#include <gtest/gtest.h>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "support/ScreenRun.h"
#include "support/ScriptedMouse.h"

namespace {

// Runs one menu screen headless under a scripted mouse, so a test can check the state, sounds or
// output it ends with.
class MenuPointer : public testing::Test {
  protected:
    ScreenRun play(GameState state, void (*screen)(), ScriptedMouse& mouse) {
        // A pointer that chooses nothing would leave the screen running, so the state is set to
        // Quit once the frame passes the script's end by more than 3. A case expecting Quit
        // therefore means no entry was chosen.
        watchFrames(mouse.observer([&](int frame) {
            if (frame > mouse.end() + 3) gameContext.gameState = Quit; // nothing chosen
        }));
        ScreenRun run = runScreen(game, state, screen, ScriptedPad(), 200);
        // The observer's callback refers to the caller's mouse, so it must be gone before that
        // mouse is.
        watchFrames(nullptr);
        return run;
    }
    HeadlessGame game;
};

// The middle of a title entry (the cursor stands left of it).
int titleEntryY(int entry) {
    return titleCursorPosition(entry).y + 8;
}

TEST_F(MenuPointer, TheTitleHandFollowsThePointerAndAClickChooses) {
    struct Case {
        const char* name;
        std::function<void(ScriptedMouse&)> use;
        GameState state;
        std::vector<int> sounds;
    };
    // The hand starts on entry 1 and sounds once per entry it passes: Credits, entry 4, gives
    // three menu sounds; Options and back gives two each way, four in all. New Game is already
    // under the hand, so its click gives the select sound alone.
    const Case cases[] = {
        {"over Credits",
         [](ScriptedMouse& m) { m.move(2, 150, titleEntryY(4)); },
         Quit,
         {SoundMenu, SoundMenu, SoundMenu}},
        {"over Options, then back over New Game",
         [](ScriptedMouse& m) { m.move(2, 150, titleEntryY(3)).move(3, 150, titleEntryY(1)); },
         Quit,
         {SoundMenu, SoundMenu, SoundMenu, SoundMenu}},
        {"between the entries and beside them",
         [](ScriptedMouse& m) { m.move(2, 150, 200).move(3, 20, titleEntryY(2)).click(4, 300, 5); },
         Quit,
         {}},
        {"a click on Password",
         [](ScriptedMouse& m) { m.click(2, 150, titleEntryY(2)); },
         Password,
         {SoundMenu, SoundSelect}},
        {"a click on New Game",
         [](ScriptedMouse& m) { m.click(2, 120, titleEntryY(1)); },
         Story,
         {SoundSelect}},
    };
    for (const Case& c : cases) {
        ScriptedMouse mouse;
        c.use(mouse);
        play(Title, runTitleScreen, mouse);
        EXPECT_EQ(gameContext.gameState, c.state) << c.name;
        EXPECT_EQ(requestedSounds(), c.sounds) << c.name;
    }
}

TEST_F(MenuPointer, TheHandIsDrawnAtTheEntryUnderThePointer) {
    ScriptedMouse mouse;
    mouse.move(2, 150, titleEntryY(3));
    bool atOptions = false;
    // The picture has to be looked for while the title is still on show, two frames after the
    // move; setting Quit then ends the run.
    watchFrames(mouse.observer([&](int frame) {
        if (frame != 4) return;
        PixelPoint at = titleCursorPosition(3);
        atOptions = keyedPictureAt("./graphics/titleselector.png", at.x, at.y);
        gameContext.gameState = Quit;
    }));
    runScreen(game, Title, runTitleScreen, ScriptedPad(), 50);
    watchFrames(nullptr);
    EXPECT_TRUE(atOptions);
}

// The middle of a letter of the password grid.
void clickLetter(ScriptedMouse& mouse, int frame, int column, int row) {
    // Cells are 35 pixels apart from (45, 70), and 17 reaches the middle: column 3, row 2 gives
    // (167, 157). Letters run seven to a row, so that cell is number 2 * 7 + 3 = 17, R counting A
    // as 0.
    mouse.click(frame, 45 + 35 * column + 17, 70 + 35 * row + 17);
}

TEST_F(MenuPointer, APasswordIsTypedByClickingItsLetters) {
    ScriptedMouse mouse;
    clickLetter(mouse, 2, 3, 2); // R
    clickLetter(mouse, 3, 6, 3); // the blank after Z: nothing
    clickLetter(mouse, 4, 6, 2); // U
    clickLetter(mouse, 5, 4, 2); // S
    clickLetter(mouse, 6, 3, 1); // K
    ScreenRun run = play(Password, runPasswordEntry, mouse);
    EXPECT_EQ(gameContext.gameState, StageSelect);
    EXPECT_EQ(run.output, "Getlevel : 0\ngamestate = stageSelect\n");
}

TEST_F(MenuPointer, ARoomAndAnOptionAreChosenByAClick) {
    ScriptedMouse rooms;
    // The pointer first rests on column 2, row 11, then clicks column 1, row 1. With three labels
    // a row that is index 1 * 3 + 1 = 4, so the click's own position must decide.
    rooms.move(2, 50 + 82 * 2 + 10, 40 + 14 * 11 + 5).click(3, 50 + 82 + 10, 40 + 14 + 5);
    play(StageSelect, runRoomSelect, rooms);
    EXPECT_EQ(gameContext.gameState, Story);
    EXPECT_EQ(gameContext.roomNumber, 4) << "Room 5";

    // The check is for a flip, so it holds whichever way the music was set; the old value is put
    // back afterwards.
    bool musicWas = gameContext.musicOn;
    ScriptedMouse options;
    options.click(2, 160, 65);
    play(Options, runOptionsScreen, options);
    EXPECT_EQ(gameContext.musicOn, !musicWas);
    gameContext.musicOn = musicWas;
}
} // namespace
