// The fairy's frame sequence for the speeds the overworld and the story screen use.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/FairyFrames.h"

namespace {

// Drives advanceFairyFrame, whose tick and frame live in the caller's variables, and collects the
// frames for comparison with a written sequence for each speed. The frame is recorded before each
// advance, so the list begins with the starting frame 0.
std::vector<int> framesShown(int ticksPerFrame, int updates) {
    int tick = 0;
    int frame = 0;
    std::vector<int> shown;
    for (int i = 0; i < updates; ++i) {
        shown.push_back(frame);
        advanceFairyFrame(tick, frame, ticksPerFrame);
    }
    return shown;
}

struct FairyCase {
    int ticksPerFrame;
    std::vector<int> frames;
};

class FairyFrameSequence : public testing::TestWithParam<FairyCase> {};

TEST_P(FairyFrameSequence, ShowsEachFrameForItsTicksAndWraps) {
    const FairyCase& c = GetParam();
    // The length of the expected list sets the number of updates.
    EXPECT_EQ(framesShown(c.ticksPerFrame, int(c.frames.size())), c.frames);
}

// Each list runs past the return to frame 0, so the wrap is covered at each speed.
INSTANTIATE_TEST_SUITE_P(Speeds, FairyFrameSequence,
                         testing::Values(FairyCase{3, {0, 0, 0, 1, 1, 1, 0, 0, 0, 1}},
                                         FairyCase{6, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
                                         FairyCase{1, {0, 1, 0, 1, 0}}));

} // namespace
