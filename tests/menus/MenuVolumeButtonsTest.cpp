// Buttons 16 and 17 change the volume on every front-end screen but the intro, and stay there.
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

struct VolumeScreen {
    const char* name;
    GameState state;
    void (*screen)();
};

const VolumeScreen volumeScreens[] = {
    {"title", Title, runTitleScreen},       {"password", Password, runPasswordEntry},
    {"options", Options, runOptionsScreen}, {"room select", StageSelect, runRoomSelect},
    {"story", Story, runStoryScreen},       {"credits", Credits, runCreditsScreen},
};

TEST(MenuVolumeButtons, StepByEightAndKeepTheScreen) {
    HeadlessGame game;
    // The middle rows reach the limits: 120 and two steps up stops at 128, not 136, and 8 with two
    // steps down stops at 0, not -8. The last row mixes directions: 64 + 8 - 8 - 8 = 56.
    const struct {
        int32_t before;
        std::vector<int> buttons;
        int32_t after;
    } steps[] = {{128, {ButtonVolumeDown}, 120},
                 {120, {ButtonVolumeUp, ButtonVolumeUp}, 128},
                 {8, {ButtonVolumeDown, ButtonVolumeDown}, 0},
                 {64, {ButtonVolumeUp, ButtonVolumeDown, ButtonVolumeDown}, 56}};
    for (const VolumeScreen& s : volumeScreens) {
        for (const auto& step : steps) {
            gameContext.roomNumber = 0; // the story screen tells a story then
            gameContext.volume = step.before;
            ScriptedPad pad;
            int frame = 2;
            pressAll(pad, frame, step.buttons);
            // Quit is none of the states in the table, so the check below also fails if the
            // watched frame never comes.
            GameState stayed = Quit;
            int look = frame;
            watchFrames([&](int f) {
                if (f == look) stayed = gameContext.gameState;
            });
            // Select follows one frame after the look. Once runScreen returns the screen has been
            // left, so the state has to be caught by the watcher while the screen is still
            // running.
            pad.tap(frame + 1, ButtonSelect);
            runScreen(game, s.state, s.screen, pad);
            EXPECT_EQ(gameContext.volume, step.after) << s.name << " from " << step.before;
            EXPECT_EQ(stayed, s.state) << s.name;
        }
    }
}

} // namespace
