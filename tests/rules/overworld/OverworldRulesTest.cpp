// The overworld scene's rules: enter presses, the unrolling bridge, the password's frame.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/FigureMotion.h"
#include "overworld/OverworldRules.h"
#include "overworld/SpaceshipFlight.h"

namespace {

// Checks, without a screen, when an enter press takes effect, how the bridge unrolls, when the
// password appears and where the fairy is touched. The enter cases run as a table through
// enterPress. The bridge tests keep one BridgeState across calls because each result depends on
// the calls before it, and the password test moves the spaceship frame by frame until
// passwordShown agrees.
struct EnterCase {
    int state;
    int x;
    bool hasLeftBuilding;
    bool advanceRoom;
    bool startClimb;
};

class EnterPress : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterPress, ActsOnlyAtADoorAndOnlyOncePerClimb) {
    const EnterCase& c = GetParam();
    const EnterOutcome outcome = enterPress(c.state, c.x, c.hasLeftBuilding);
    EXPECT_EQ(outcome.advanceRoom, c.advanceRoom);
    EXPECT_EQ(outcome.startClimb, c.startClimb);
}

// 264 and 267, like 33 and 30, lie one step of 3 apart and mark where each door begins to answer.
// At 30 the press starts a climb without advancing the room, and only when hasLeftBuilding is
// true.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterPress,
    testing::Values(
        EnterCase{Standing, 267, true, true, true}, EnterCase{Walking, 267, true, true, true},
        EnterCase{Standing, 267, false, true, true}, EnterCase{Standing, 264, true, false, false},
        EnterCase{Standing, 33, true, false, false}, EnterCase{Standing, 30, true, false, true},
        EnterCase{Walking, 30, true, false, true}, EnterCase{Standing, 30, false, false, false},
        EnterCase{Entering, 267, true, false, false}, EnterCase{Entering, 30, true, false, false},
        EnterCase{Held, 267, true, false, false}, EnterCase{Entered, 267, true, false, false}));

TEST(Bridge, WaitsForTheFigureThenUnrollsFiveColumnsAFrame) {
    BridgeState bridge;
    bool sound = false;
    EXPECT_EQ(stepBridge(bridge, 12, 90, sound), 0);
    EXPECT_FALSE(sound);
    std::vector<int> columns;
    int sounds = 0;
    for (int frame = 0; frame < 6; ++frame) {
        columns.push_back(stepBridge(bridge, 12, 93, sound));
        sounds += sound ? 1 : 0;
    }
    // At 93 two more calls return 0, then come 5 and the full width 12, not 10; later calls stay
    // at 12.
    EXPECT_EQ(columns, (std::vector<int>{0, 0, 5, 12, 12, 12}));
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(bridge.complete);
    EXPECT_FALSE(bridge.growing);
}

TEST(Bridge, StaysWholeWhenTheFigureWalksBack) {
    BridgeState bridge;
    bool sound = false;
    for (int frame = 0; frame < 30; ++frame)
        stepBridge(bridge, 100, 120, sound);
    EXPECT_EQ(stepBridge(bridge, 100, 30, sound), 100);
    EXPECT_FALSE(sound);
}

// The frame (counted from 1) in which a text of this width is first shown.
int firstPasswordFrame(int textWidth) {
    int x = spaceshipStartX;
    for (int frame = 1; frame <= 200; ++frame) {
        x = nextSpaceshipX(x);
        if (passwordShown(textWidth, x)) return frame;
    }
    // Frames count from 1, so 0 can only mean that the text was not shown within 200 frames.
    return 0;
}

TEST(Password, ShownOnceTheSpaceshipHasPassedItsLeftEdge) {
    // x is -29 after frame 1 and grows by 3. It is 130 after frame 54, which only equals the left
    // edge and is not enough; 133 after frame 55 is past it.
    EXPECT_EQ(firstPasswordFrame(60), 55);
    EXPECT_EQ(firstPasswordFrame(61), 55);
    EXPECT_EQ(firstPasswordFrame(54), 56);
    EXPECT_EQ(passwordLeft(61), 130);
}

TEST(Fairy, TouchedAtX150WalkingFromTheLeftBuilding) {
    int x = 30;
    while (!touchesFairy(x, 23))
        x += 3;
    // 150 is 40 steps of 3 from 30, so 147 must not touch yet.
    EXPECT_EQ(x, 150);
}

} // namespace
