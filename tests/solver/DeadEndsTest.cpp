// The table of dead ends: what it reports dead it was told, in a fixed table and in one that grows.
#include <gtest/gtest.h>

#include <vector>

#include "DeadEnds.h"

namespace {

CoverLayout boxOf(int width, int height) {
    CoverLayout layout;
    layout.width = width;
    layout.height = height;
    return layout;
}

// A board with no empty cell is a covering: even a fresh table, whose unused slots hold no
// empty cells, must not take it for a dead end.
TEST(DeadEnds, AFullBoardIsNeverDead) {
    for (int width : {8, 16}) {
        DeadEnds table(boxOf(width, 8), 4);
        uint64_t none[2] = {0, 0};
        int words = width * 8 / 64;
        EXPECT_FALSE(table.knownDead(none, words, 0));
        EXPECT_FALSE(table.knownDead(none, words, 5));
    }
}

// The shapes left are part of the key, and so is every word of the empty cells.
TEST(DeadEnds, KnowsOnlyTheBoardsNoted) {
    DeadEnds table(boxOf(16, 8), 10);
    uint64_t empty[2] = {0x00F0, 0x0F00};
    table.noteDead(empty, 2, 0x21);
    EXPECT_TRUE(table.knownDead(empty, 2, 0x21));
    EXPECT_FALSE(table.knownDead(empty, 2, 0x12));
    uint64_t otherHigh[2] = {0x00F0, 0x0F01};
    EXPECT_FALSE(table.knownDead(otherHigh, 2, 0x21));
}

// A table that starts at 4 slots and doubles up to 1024: each board is known dead right after it
// is noted (doublings included), boards never noted are not, and once the table has stopped
// growing the boards noted since (fewer than its slots) are still mostly there.
TEST(DeadEnds, AGrowingTableKeepsWhatItIsTold) {
    DeadEnds table(boxOf(8, 8), 2, 10);
    std::vector<uint64_t> noted;
    for (uint64_t n = 1; n <= 3000; ++n) {
        uint64_t empty = n * 0x9E3779B97F4A7C15ull | 1;
        table.noteDead(&empty, 1, n % 7);
        ASSERT_TRUE(table.knownDead(&empty, 1, n % 7)) << "board " << n;
        uint64_t neverNoted = empty ^ (uint64_t(1) << 63);
        EXPECT_FALSE(table.knownDead(&neverNoted, 1, n % 7));
        noted.push_back(empty);
    }
    int kept = 0;
    for (uint64_t n = 2801; n <= 3000; ++n)
        kept += table.knownDead(&noted[n - 1], 1, n % 7);
    EXPECT_GT(kept, 150); // 200 boards in 1024 slots: few share one
}

} // namespace
