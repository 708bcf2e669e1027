// Clouds, the spaceship and the gift block: drift, wrap, visible columns, flight and fall.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/BlockFall.h"
#include "overworld/CloudDrift.h"
#include "overworld/SpaceshipFlight.h"

namespace {

// Checks the moving pictures of the overworld by calling their update functions directly and
// comparing positions. A cloud drifts left by its speed, wraps at the edges, and visibleCloudSpan
// turns its fractional x into the columns to draw. The spaceship is followed from its start to its
// resting place, and the block is dropped until it meets the figure. Positions are compared
// exactly, so the expected cloud values are built from the same float constants.
constexpr float largeSpeed = -0.4f;
constexpr float smallSpeed = -0.25f;

// The flag small picks both the speed and the width: the small cloud wraps at -30, the large one
// at -60.
struct DriftCase {
    bool small;
    float x;
    float expected;
};

class CloudDriftStep : public testing::TestWithParam<DriftCase> {};

TEST_P(CloudDriftStep, MovesOrWraps) {
    const DriftCase& c = GetParam();
    CloudDrift cloud = makeCloudDrift(0, 15, c.small ? smallSpeed : largeSpeed, c.small);
    // x is set after construction so that a case can start at a fraction such as -59.9.
    cloud.x = c.x;
    driftCloud(cloud);
    EXPECT_EQ(cloud.x, c.expected);
}

// The wrap is decided on the position before the move: -29.75 moves to -30.0 and stays there for
// that update, and only a cloud that starts at -30.0 goes to 319. A cloud at 320 comes back at the
// left with one column still on the screen, -59 for the large one and -29 for the small one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudDriftStep,
    testing::Values(DriftCase{false, 100.0f, 100.0f + largeSpeed},
                    DriftCase{false, -59.9f, -59.9f + largeSpeed}, DriftCase{false, -60.0f, 319.0f},
                    DriftCase{false, -60.3f, 319.0f}, DriftCase{true, -30.0f, 319.0f},
                    DriftCase{true, -29.75f, -30.0f}, DriftCase{false, 320.0f, -59.0f},
                    DriftCase{true, 320.0f, -29.0f},
                    DriftCase{false, 319.0f, 319.0f + largeSpeed}));

struct SpanCase {
    bool small;
    float x;
    CloudSpan expected;
};

class CloudVisibleSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(CloudVisibleSpan, CutsThePictureAtBothEdges) {
    const SpanCase& c = GetParam();
    CloudDrift cloud = makeCloudDrift(0, 15, largeSpeed, c.small);
    cloud.x = c.x;
    const CloudSpan span = visibleCloudSpan(cloud);
    EXPECT_EQ(span.sourceX, c.expected.sourceX);
    EXPECT_EQ(span.columns, c.expected.columns);
    EXPECT_EQ(span.screenX, c.expected.screenX);
}

// Fractions are cut towards zero, so -10.7 skips 10 source columns and leaves 50. On the right,
// drawing stops before column 319: at 260 there is room for 319 - 260 = 59 columns, and at 319 for
// none. At -60.4 the span is all zeros, although the cut value would be -60 as in the row before
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudVisibleSpan,
    testing::Values(SpanCase{false, 0.0f, {0, 60, 0}}, SpanCase{false, -0.4f, {0, 60, 0}},
                    SpanCase{false, -10.7f, {10, 50, 0}}, SpanCase{false, -59.5f, {59, 1, 0}},
                    SpanCase{false, -60.0f, {60, 0, 0}}, SpanCase{false, -60.4f, {0, 0, 0}},
                    SpanCase{false, 259.0f, {0, 60, 259}}, SpanCase{false, 259.6f, {0, 60, 259}},
                    SpanCase{false, 260.0f, {0, 59, 260}}, SpanCase{false, 318.6f, {0, 1, 318}},
                    SpanCase{false, 319.0f, {0, 0, 319}}, SpanCase{false, 320.0f, {0, 0, 0}},
                    SpanCase{true, 289.0f, {0, 30, 289}}, SpanCase{true, 290.0f, {0, 29, 290}},
                    SpanCase{true, -12.9f, {12, 18, 0}}));

// Updates until a cloud that has just wrapped to 319 wraps there again.
int wrapPeriod(bool small, float speed) {
    CloudDrift cloud = makeCloudDrift(319, 0, speed, small);
    int updates = 0;
    // The cloud starts at 319, the very value that ends the loop, so one update must run before
    // the test. The cap of 10000 ends the loop if the cloud never returns.
    do {
        driftCloud(cloud);
        ++updates;
    } while (cloud.x != 319.0f && updates < 10000);
    return updates;
}

TEST(CloudDrift, SinglePrecisionStepsGiveTheWrapPeriods) {
    // The large cloud needs 948 steps of 0.4 to cover the 379 columns from 319 to -60, and one
    // more update to wrap. The small one needs 349 / 0.25 = 1396 steps and the same extra update.
    EXPECT_EQ(wrapPeriod(false, largeSpeed), 949);
    EXPECT_EQ(wrapPeriod(true, smallSpeed), 1397);
}

TEST(CloudDrift, WrappedCloudDrawsNothingInItsResettingUpdate) {
    CloudDrift cloud = makeCloudDrift(-60, 15, largeSpeed, false);
    driftCloud(cloud);
    // The wrap leaves x at 319, where no column fits, so the cloud shows again only after its next
    // move.
    EXPECT_EQ(visibleCloudSpan(cloud).columns, 0);
}

TEST(Spaceship, RunsInStepsOfThreeAndRestsAt352) {
    std::vector<int> path{spaceshipStartX};
    // path[i] is the position after i updates. 140 updates run past the arrival at 128, so the
    // rest at 352 is checked as well.
    for (int i = 0; i < 140; ++i)
        path.push_back(nextSpaceshipX(path.back()));
    EXPECT_EQ(path[1], -29);
    EXPECT_EQ(path[127], 349);
    EXPECT_EQ(path[128], 352);
    for (size_t i = 128; i < path.size(); ++i)
        EXPECT_EQ(path[i], 352) << "update " << i;
}

TEST(StageBlock, RoomTable) {
    // The index is the room number. Rooms 0, 7, 10, 12 to 34 and 36 give 0; the others count up
    // from 1 to 10 without a gap.
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 0, 9, 0};
    for (int room = 0; room < int(expected.size()); ++room) {
        EXPECT_EQ(stageBlockImageNumber(room), expected[room]) << "room " << room;
    }
    for (int room = 12; room <= 34; ++room)
        EXPECT_EQ(stageBlockImageNumber(room), 0) << room;
    EXPECT_EQ(stageBlockImageNumber(35), 10);
    EXPECT_EQ(stageBlockImageNumber(36), 0);
}

TEST(StageBlock, CentredAcrossTheScreenAndJustAboveIt) {
    EXPECT_EQ(makeBlockFall(40, 30).x, 140);
    // The width is halved before it is taken from the middle: 160 - 41 / 2 = 140, while (320 - 41)
    // / 2 would give 139.
    EXPECT_EQ(makeBlockFall(41, 30).x, 140);
    EXPECT_EQ(makeBlockFall(42, 30).x, 139);
    EXPECT_EQ(makeBlockFall(41, 30).y, -30);
}

// The scene's order each held frame: draw, fall, then the landing test.
class StageBlockFall : public testing::TestWithParam<int> {};

TEST_P(StageBlockFall, LandsOnTheFigureAfter56FramesWhateverItsHeight) {
    BlockFall block = makeBlockFall(40, GetParam());
    int draws = 0;
    int lastDrawnBottom = 0;
    while (!block.landed && draws < 1000) {
        ++draws;
        lastDrawnBottom = block.y + block.height;
        fallBlock(block);
        if (blockReachedFigure(block, 167)) block.landed = true;
    }
    // The bottom edge starts at 0 for every height and falls 3 a frame. The 56th draw shows it at
    // 165, the fall after it gives 168, and that reaches the figure at 167. Testing before the
    // fall would take one more draw.
    EXPECT_EQ(draws, 56);
    EXPECT_EQ(lastDrawnBottom, 165);
    const int y = block.y;
    // A landed block must ignore further falls, so y stays as it was.
    fallBlock(block);
    EXPECT_EQ(block.y, y);
}

INSTANTIATE_TEST_SUITE_P(Heights, StageBlockFall, testing::Values(1, 28, 40, 64));

} // namespace
