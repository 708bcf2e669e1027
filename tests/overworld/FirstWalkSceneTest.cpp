// The first walk of a new game, run headless: one building, the plate "01", room 1.
#include <gtest/gtest.h>

#include "SceneRun.h"
#include "app/GameContext.h"

namespace {

class FirstWalk : public testing::Test {
  protected:
    void SetUp() override { game.setFrameLimit(3000); }
    HeadlessGame game;
};

TEST_F(FirstWalk, LeadsToRoomOne) {
    // From x 225 the figure is at 267 after frame 13; 14 steps leave the walk cycle at 2,
    // so the climb lasts 30 frames.
    ScriptedPad pad = walkRight();
    pad.tap(13, ButtonStart).tap(14, ButtonStart).tap(20, ButtonA);
    const SceneRun run = runScene(0, pad, {0});
    EXPECT_EQ(run.roomNumber, 1);
    EXPECT_EQ(run.gameState, Game);
    EXPECT_EQ(run.frames, 14 + 30);
    EXPECT_EQ(run.output, "Entered building");
    EXPECT_EQ(run.statesAfterPresent.back(), Game) << "the state changes before presenting";
    EXPECT_EQ(mismatchedTextPixels(run.shots.at(0).get(), "01", 270, 105, asBackColour(0, 0, 0)),
              0);
}

TEST_F(FirstWalk, NoLeftBuilding) {
    ScriptedPad pad;
    pad.tap(1, ButtonStart).tap(2, ButtonLeft).tap(5, ButtonSelect);
    const SceneRun run = runScene(0, pad);
    EXPECT_EQ(run.gameState, Title);
    EXPECT_EQ(run.roomNumber, 0);
    EXPECT_EQ(run.frames, 6);
    EXPECT_EQ(run.output, "");
}

} // namespace
