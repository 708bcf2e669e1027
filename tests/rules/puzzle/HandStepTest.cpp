// The hand's step rule: button order, grid edges and the two halves of a diagonal.
#include "puzzle/HandStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that one call of stepHand moves the hand by at most one cell in each direction, whatever
// is held. Each case lists the held buttons, which the test turns into flags before comparing the
// resulting cell. Buttons are numbered from up, by way of left, down and right, round to up-right
// at 7.
struct StepCase {
    const char* name;
    GridCell from;
    std::vector<int> held;
    GridCell to;
};

class HandStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(HandStepTest, TakesAtMostOneStep) {
    bool held[directionButtons] = {};
    // Flags carry no order, so {2, 4} and {4, 2} are the same input and the result depends on the
    // rule's own order.
    for (int button : GetParam().held)
        held[button] = true;
    GridCell to = stepHand(GetParam().from, held);
    EXPECT_EQ(to.column, GetParam().to.column);
    EXPECT_EQ(to.row, GetParam().to.row);
}

// From (19, 15), up-right cannot reach column 20 but still takes row 14. A blocked button is not
// passed over: with 5 and 3 held there, 5 decides and the hand stays, although 3 alone would move
// it to column 18.
INSTANTIATE_TEST_SUITE_P(
    Steps, HandStepTest,
    testing::Values(
        StepCase{"Nothing", {5, 5}, {}, {5, 5}}, StepCase{"Up", {5, 5}, {0}, {5, 4}},
        StepCase{"UpLeft", {5, 5}, {1}, {4, 4}}, StepCase{"Left", {5, 5}, {2}, {4, 5}},
        StepCase{"DownLeft", {5, 5}, {3}, {4, 6}}, StepCase{"Down", {5, 5}, {4}, {5, 6}},
        StepCase{"DownRight", {5, 5}, {5}, {6, 6}}, StepCase{"Right", {5, 5}, {6}, {6, 5}},
        StepCase{"UpRight", {5, 5}, {7}, {6, 4}}, StepCase{"UpAtRow0", {5, 0}, {0}, {5, 0}},
        StepCase{"DownAtRow15", {5, 15}, {4}, {5, 15}},
        StepCase{"LeftAtColumn0", {0, 5}, {2}, {0, 5}},
        StepCase{"RightAtColumn19", {19, 5}, {6}, {19, 5}},
        // Each half of a diagonal is taken on its own.
        StepCase{"DownRightInTheCorner", {19, 15}, {5}, {19, 15}},
        StepCase{"UpRightInTheCorner", {19, 15}, {7}, {19, 14}},
        StepCase{"UpRightAtRow0", {5, 0}, {7}, {6, 0}},
        StepCase{"UpLeftAtColumn0", {0, 5}, {1}, {0, 4}},
        StepCase{"DownLeftAtRow15", {5, 15}, {3}, {4, 15}},
        // The first held button in the order 0, 4, 2, 6, 7, 1, 5, 3 decides.
        StepCase{"UpBeforeDown", {5, 5}, {0, 4}, {5, 4}},
        StepCase{"DownBeforeLeft", {5, 5}, {2, 4}, {5, 6}},
        StepCase{"RightBeforeDiagonals", {5, 5}, {6, 7, 1}, {6, 5}},
        StepCase{"UpRightBeforeDownLeft", {5, 5}, {3, 7}, {6, 4}},
        StepCase{"BlockedUpStillDecides", {5, 0}, {0, 4}, {5, 0}},
        StepCase{"BlockedDiagonalStillDecides", {19, 15}, {5, 3}, {19, 15}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

} // namespace
