// Pictures of every front-end screen, written when PENTACOVE_SHOTS names a folder, to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Plays a short script on a front-end screen for each row of a table and saves the back surface of
// one chosen frame as a PNG file. Pictures are not compared with anything; a shot fails when its
// file cannot be written. Each shot has a game of its own, so no state passes from one to the
// next.
struct Shot {
    const char* name;
    GameState state;
    void (*screen)();
    int frame; // the frame to keep
    std::vector<std::pair<int, int>> taps;
    int32_t roomNumber;
};

TEST(Screenshots, EveryFrontEndScreen) {
    const char* folder = std::getenv("PENTACOVE_SHOTS");
    // Skipping returns from the test, so folder is not null from here on.
    if (!folder) GTEST_SKIP() << "set PENTACOVE_SHOTS to a folder to write the pictures";
    // For story3-last, the taps at 2 and 4 turn to the third page, and frame 260 leaves 256 frames
    // of typing, or 128 characters at one every second frame. The fifth Right of password-z is
    // refused, as the bottom row of letters has five cells.
    const Shot shots[] = {
        {"intro-wipe1", Intro, runIntroScreen, 8, {}, 0},
        {"intro-logo", Intro, runIntroScreen, 16, {}, 0},
        {"intro-wipe2", Intro, runIntroScreen, 20, {}, 0},
        {"intro-wipe3", Intro, runIntroScreen, 29, {}, 0},
        {"title", Title, runTitleScreen, 4, {{2, ButtonDown}}, 0},
        {"password",
         Password,
         runPasswordEntry,
         12,
         {{2, ButtonRight}, {4, ButtonA}, {6, ButtonDown}, {8, ButtonA}},
         0},
        {"password-u",
         Password,
         runPasswordEntry,
         30,
         {{2, ButtonRight},
          {4, ButtonRight},
          {6, ButtonRight},
          {8, ButtonRight},
          {10, ButtonRight},
          {12, ButtonRight},
          {14, ButtonDown},
          {16, ButtonDown}},
         0},
        {"password-z",
         Password,
         runPasswordEntry,
         30,
         {{2, ButtonDown},
          {4, ButtonDown},
          {6, ButtonDown},
          {8, ButtonRight},
          {10, ButtonRight},
          {12, ButtonRight},
          {14, ButtonRight},
          {16, ButtonRight}},
         0},
        {"options", Options, runOptionsScreen, 4, {{2, ButtonDown}}, 0},
        {"roomselect", StageSelect, runRoomSelect, 6, {{2, ButtonDown}, {4, ButtonRight}}, 0},
        {"story0", Story, runStoryScreen, 260, {}, 0},
        {"story3-last", Story, runStoryScreen, 260, {{2, ButtonA}, {4, ButtonA}}, 35},
        {"story4", Story, runStoryScreen, 260, {}, 36},
        {"credits", Credits, runCreditsScreen, 400, {}, 0},
    };
    for (const Shot& shot : shots) {
        HeadlessGame game;
        gameContext.roomNumber = shot.roomNumber;
        ScriptedPad pad;
        for (auto [frame, button] : shot.taps)
            pad.tap(frame, button);
        // Comes one frame after the picture is taken, so leaving the screen cannot affect it.
        pad.tap(shot.frame + 1, ButtonSelect);
        std::string path = std::string(folder) + "/menus-" + shot.name + ".png";
        // The watcher refers to shot and path by reference; both outlive the runScreen call below.
        watchFrames([&](int f) {
            if (f == shot.frame) {
                // EXPECT rather than ASSERT, so one failed file does not stop the remaining
                // pictures.
                EXPECT_TRUE(savePng(gameContext.backSurface, path)) << path;
            }
        });
        runScreen(game, shot.state, shot.screen, pad);
    }
}

} // namespace
