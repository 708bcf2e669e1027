// The walk by mouse: a click on a building walks the figure to its door and in, a click on
// the ground walks it there, and the stick takes over from a click.
#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"
#include "support/ScriptedMouse.h"

namespace {

class WalkPointer : public testing::Test {
  protected:
    ScreenRun walk(int room, ScriptedMouse& mouse, const ScriptedPad& pad = ScriptedPad()) {
        gameContext.roomNumber = room;
        watchFrames(mouse.observer([&](int frame) {
            if (frame == 250) gameContext.gameState = Quit; // it stayed on the walk
        }));
        ScreenRun run =
            runScreen(game, NextStage, room == 0 ? runFirstWalkScene : runOverworldScene, pad, 400);
        watchFrames(nullptr);
        return run;
    }
    HeadlessGame game;
};

TEST_F(WalkPointer, AClickOnABuildingWalksInAndAClickOnTheGroundWalksThere) {
    struct Case {
        const char* name;
        int room;
        int x, y;
        GameState state;
        int roomAfter;
        std::string output;
    };
    const std::string end = "Next Stage level 1 - 35 Ended\n";
    const Case cases[] = {
        {"the first walk's building", 0, 280, 120, Game, 1, "Entered building"},
        {"the first walk's ground", 0, 100, 220, Quit, 0, ""},
        // Room 11's walk has the fairy with her gift: she holds the figure on the way past her.
        {"the left building", 11, 30, 150, Game, 11, "Entered building" + end},
        {"the ground past the fairy", 11, 230, 215, Quit, 11, "Sound Played\n" + end},
        {"the ground before her", 11, 120, 215, Quit, 11, end},
        {"the right building", 11, 290, 150, Game, 12, "Sound Played\nEntered building" + end},
    };
    for (const Case& c : cases) {
        ScriptedMouse mouse;
        mouse.click(2, c.x, c.y);
        ScreenRun run = walk(c.room, mouse);
        EXPECT_EQ(gameContext.gameState, c.state) << c.name;
        EXPECT_EQ(gameContext.roomNumber, c.roomAfter) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

// A direction held after the click: the player walks, the click's goal is dropped.
TEST_F(WalkPointer, TheStickTakesOverFromAClick) {
    ScriptedMouse mouse;
    mouse.click(2, 280, 120);
    ScreenRun run = walk(0, mouse, ScriptedPad().tap(5, ButtonLeft));
    EXPECT_EQ(gameContext.gameState, Quit);
    EXPECT_EQ(run.output, "");
}
} // namespace
