// The player figure's state machine: reachable positions, frames, climbs.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/FigureMotion.h"

namespace {

// Steps a FigureMotion with chosen buttons and compares its position, frame and state. The walking
// tests pass a WalkInput, left flag first, to stepFigure; the climbing tests set Entering by hand
// and step without buttons until the state becomes Entered. Walking and climbing share animIndex,
// so where a walk stopped affects how long the climb lasts.
constexpr WalkInput none{false, false};
constexpr WalkInput left{true, false};
constexpr WalkInput right{false, true};
constexpr WalkInput both{true, true};

std::vector<int> positionsWalkingRight(int start, int minX) {
    FigureMotion figure = makeFigureMotion(start, 167, minX, 268);
    std::vector<int> seen{figure.x};
    // The longest walk, from 30 to 267, takes 79 steps of three, so 200 updates are sure to reach
    // the end.
    for (int i = 0; i < 200; ++i) {
        stepFigure(figure, right);
        // Updates spent standing at the end add nothing to the list.
        if (figure.x != seen.back()) seen.push_back(figure.x);
    }
    return seen;
}

std::vector<int> range(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step)
        values.push_back(v);
    return values;
}

TEST(PlayerFigure, ReachablePositionsOfBothScenes) {
    // Both starts arrive at 267, as 30 + 79 * 3 and 225 + 14 * 3. The next step would be 270, past
    // the limit of 268.
    EXPECT_EQ(positionsWalkingRight(30, 30), range(30, 267, 3));
    EXPECT_EQ(positionsWalkingRight(225, 225), range(225, 267, 3));
}

TEST(PlayerFigure, RefusedStepAtTheRightEndStands) {
    FigureMotion figure = makeFigureMotion(267, 167, 30, 268);
    // Starting in mid-stride shows that a refused step goes back to the idle frame instead of
    // freezing the walk.
    figure.frame = 4;
    stepFigure(figure, right);
    EXPECT_EQ(figure.x, 267);
    EXPECT_EQ(figure.state, Standing);
    EXPECT_EQ(figure.frame, 0);
}

TEST(PlayerFigure, LeftWinsOverRightAndStopsAtMinX) {
    // From 36 the steps reach 33 and then 30; the third is refused, and the figure stands in 13,
    // the idle frame facing left.
    FigureMotion figure = makeFigureMotion(36, 167, 30, 268);
    stepFigure(figure, both);
    EXPECT_EQ(figure.x, 33);
    EXPECT_EQ(figure.state, Walking);
    stepFigure(figure, both);
    stepFigure(figure, both);
    EXPECT_EQ(figure.x, 30);
    EXPECT_EQ(figure.state, Standing);
    EXPECT_EQ(figure.frame, 13);
}

TEST(PlayerFigure, WalkCyclesShareOneIndexAcrossTurnsAndStops) {
    FigureMotion figure = makeFigureMotion(150, 167, 30, 268);
    std::vector<int> frames;
    // Counting walking steps from 1 to 6 and round again, step n shows frame n to the right and 13
    // - n to the left. The pause doesn't count, so the left steps are 4, 5, 6 and 1, showing 9, 8,
    // 7 and 12, and the last right step is 2.
    for (WalkInput input : {right, right, right, none, left, left, left, left, right}) {
        stepFigure(figure, input);
        frames.push_back(figure.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 9, 8, 7, 12, 2}));
}

struct IdleCase {
    int frame;
    int idle;
};

class IdleFrame : public testing::TestWithParam<IdleCase> {};

TEST_P(IdleFrame, FacesTheWayItLastWalked) {
    FigureMotion figure = makeFigureMotion(150, 167, 30, 268);
    figure.frame = GetParam().frame;
    stepFigure(figure, none);
    EXPECT_EQ(figure.frame, GetParam().idle);
    EXPECT_EQ(figure.state, Standing);
}

// The rows sit at the ends of the ranges: 1 and 6 fall back to 0, 7 and 12 to 13. The held frame
// 14 gives 0, and the climbing frames 15 and 18 give 13.
INSTANTIATE_TEST_SUITE_P(AllFrames, IdleFrame,
                         testing::Values(IdleCase{0, 0}, IdleCase{1, 0}, IdleCase{6, 0},
                                         IdleCase{7, 13}, IdleCase{12, 13}, IdleCase{13, 13},
                                         IdleCase{14, 0}, IdleCase{15, 13}, IdleCase{18, 13}));

TEST(PlayerFigure, HeldAndClimbingIgnoreTheWalkButtons) {
    for (int state : {Held, Entering, Entered}) {
        // At 150 both limits are far away, so only the state can be what stops the figure.
        FigureMotion figure = makeFigureMotion(150, 167, 30, 268);
        figure.state = state;
        stepFigure(figure, left);
        stepFigure(figure, right);
        EXPECT_EQ(figure.x, 150) << "state " << state;
    }
    FigureMotion held = makeFigureMotion(150, 167, 30, 268);
    held.state = Held;
    stepFigure(held, right);
    EXPECT_EQ(held.frame, 14);
}

struct ClimbCase {
    int animIndex;
    int updates;
    int finalY;
};

class Climb : public testing::TestWithParam<ClimbCase> {};

TEST_P(Climb, LastsAccordingToTheLeftoverWalkIndex) {
    FigureMotion figure = makeFigureMotion(267, 167, 30, 268);
    figure.animIndex = GetParam().animIndex;
    figure.state = Entering;
    int updates = 0;
    int finishes = 0;
    std::vector<int> framesSeen;
    // The longest climb in the table takes 30 updates; the cap of 100 keeps one that doesn't
    // finish from hanging the test.
    while (figure.state == Entering && updates < 100) {
        // stepFigure returns true on the update that completes the climb, and the count must come
        // to exactly one.
        finishes += stepFigure(figure, none) ? 1 : 0;
        framesSeen.push_back(figure.frame);
        ++updates;
    }
    EXPECT_EQ(updates, GetParam().updates);
    EXPECT_EQ(figure.y, GetParam().finalY);
    EXPECT_EQ(figure.state, Entered);
    EXPECT_EQ(finishes, 1);
    for (int frame : framesSeen) {
        EXPECT_GE(frame, 15);
        EXPECT_LE(frame, 18);
    }
    // Once Entered, a further step reports no second finish and climbs no higher.
    EXPECT_FALSE(stepFigure(figure, none));
    EXPECT_EQ(figure.y, GetParam().finalY);
}

// The figure rises one pixel for every three updates: 24 updates take y from 167 to 159, and 30
// take it to 157.
INSTANTIATE_TEST_SUITE_P(LeftoverIndex, Climb,
                         testing::Values(ClimbCase{0, 24, 159}, ClimbCase{1, 21, 160},
                                         ClimbCase{2, 30, 157}, ClimbCase{3, 27, 158},
                                         ClimbCase{4, 24, 159}, ClimbCase{5, 24, 159}));

TEST(PlayerFigure, ClimbShowsEachFrameForThreeUpdates) {
    FigureMotion figure = makeFigureMotion(267, 167, 30, 268);
    figure.state = Entering;
    std::vector<int> frames;
    // The frame changes on every third update, so the first 15 is seen only twice. Thirteen
    // updates go past the change at the twelfth, where 18 wraps to 15.
    for (int i = 0; i < 13; ++i) {
        stepFigure(figure, none);
        frames.push_back(figure.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{15, 15, 16, 16, 16, 17, 17, 17, 18, 18, 18, 15, 15}));
}

} // namespace
