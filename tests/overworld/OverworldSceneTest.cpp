// The walk between rooms, run headless: doors, the gift, the bridge, the password, the exits.
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include "SceneRun.h"
#include "app/GameContext.h"
#include "menus/PasswordTable.h"

namespace {

// The scene prints this on leaving by a door and by Select alike. "Entered building" has no line
// break of its own, so the two run together in the expected output.
constexpr const char* endLine = "Next Stage level 1 - 35 Ended\n";

// Holding right from x 30, the figure is at 267 after frame 78, so an enter press is taken
// at frame 79; 79 steps leave the walk cycle at 1, so the climb lasts 21 frames.
constexpr int rightDoorFrame = 79;
constexpr int climbAfter79Steps = 21;

class OverworldScene : public testing::Test {
  protected:
    void SetUp() override { game.setFrameLimit(3000); }
    HeadlessGame game;
};

class EnterButton : public OverworldScene, public testing::WithParamInterface<int> {};

TEST_P(EnterButton, RightBuildingLeadsToTheNextRoomOnce) {
    ScriptedPad pad = walkRight();
    pad.tap(rightDoorFrame - 1, GetParam()); // x 264: not at the door yet
    pad.tap(rightDoorFrame, GetParam());
    // Presses during the climb must not advance the room again.
    for (int frame = rightDoorFrame + 1; frame < rightDoorFrame + 12; ++frame)
        pad.tap(frame, frame % 2 ? ButtonStart : GetParam());
    // No gift falls after room 12, so nothing holds the figure and the output has no "Sound
    // Played".
    const SceneRun run = runScene(12, pad);
    EXPECT_EQ(run.roomNumber, 13);
    EXPECT_EQ(run.gameState, Game);
    // Frames 0 to 78 are the walk and 79 to 99 the climb. A press that restarted the climb would
    // make the count larger.
    EXPECT_EQ(run.frames, rightDoorFrame + climbAfter79Steps);
    EXPECT_EQ(run.output, std::string("Entered building") + endLine);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EnterButton,
                         testing::Values(ButtonStart, ButtonA, ButtonY, ButtonStickClick));

TEST_F(OverworldScene, LeftBuildingReplaysTheRoom) {
    ScriptedPad pad;
    // Frame 1 is the earliest useful press, since one in frame 0 is taken by the set-up. The
    // figure already stands at the left door.
    pad.tap(1, ButtonA);
    // This press falls within the climb and must change neither its length nor the room.
    pad.tap(5, ButtonA);
    const SceneRun run = runScene(12, pad);
    EXPECT_EQ(run.roomNumber, 12);
    EXPECT_EQ(run.gameState, Game);
    // Frame 0 comes before the press, then the climb fills frames 1 to 24.
    EXPECT_EQ(run.frames, 1 + 24);
    EXPECT_EQ(run.output, std::string("Entered building") + endLine);
    EXPECT_EQ(run.statesAfterPresent.back(), NextStage) << "the state changes after presenting";
}

// The figure starts at x 30 and moves 3 columns for each of the walkFrames, so 1 leaves it at 33
// and 40 at 150. pressFrame is when Start is tapped.
struct IdlePress {
    const char* name;
    int walkFrames;
    int pressFrame;
};

class PressThatDoesNothing : public OverworldScene,
                             public testing::WithParamInterface<IdlePress> {};

TEST_P(PressThatDoesNothing, LeavesTheFigureWhereItIs) {
    ScriptedPad pad;
    // Both ends of hold are included, hence the - 1. Without the test, a case with no walk would
    // ask for a range ending at frame -1.
    if (GetParam().walkFrames > 0) pad.hold(0, GetParam().walkFrames - 1, ButtonRight);
    pad.tap(GetParam().pressFrame, ButtonStart);
    pad.tap(60, ButtonSelect);
    const SceneRun run = runScene(12, pad);
    EXPECT_EQ(run.gameState, Title);
    EXPECT_EQ(run.roomNumber, 12);
    // The frame in which Select is pressed is still shown, so frames 0 to 60 make 61.
    EXPECT_EQ(run.frames, 61);
    EXPECT_EQ(run.output, endLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressThatDoesNothing,
                         testing::Values(IdlePress{"TakenBySetUp", 0, 0}, IdlePress{"AtX33", 1, 10},
                                         IdlePress{"AtX150", 40, 45}, IdlePress{"AtX264", 78, 80}),
                         [](const testing::TestParamInfo<IdlePress>& info) {
                             // The test framework builds the test's name from this, so each name
                             // must be unique and hold only letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(OverworldScene, SelectLeavesForTheTitleAfterShowingTheFrame) {
    ScriptedPad pad = walkRight();
    pad.tap(3, ButtonSelect);
    const SceneRun run = runScene(5, pad);
    EXPECT_EQ(run.gameState, Title);
    EXPECT_EQ(run.roomNumber, 5);
    EXPECT_EQ(run.frames, 4);
    EXPECT_EQ(run.output, endLine);
}

struct VolumeCase {
    int start;
    int button;
    int expected;
};

class VolumeButtons : public OverworldScene, public testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeButtons, StepByEight) {
    gameContext.volume = GetParam().start;
    ScriptedPad pad;
    // The volume press gets a frame of its own before Select ends the scene in the next one.
    pad.tap(1, GetParam().button).tap(2, ButtonSelect);
    runScene(20, pad);
    EXPECT_EQ(gameContext.volume, GetParam().expected);
}

// Both ends of the range are covered: up from 128 must not give 136, and down from 0 must not give
// -8.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeButtons,
                         testing::Values(VolumeCase{128, ButtonVolumeUp, 128},
                                         VolumeCase{128, ButtonVolumeDown, 120},
                                         VolumeCase{0, ButtonVolumeUp, 8},
                                         VolumeCase{0, ButtonVolumeDown, 0}));

} // namespace
