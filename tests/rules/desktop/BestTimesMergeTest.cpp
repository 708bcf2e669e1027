// Two copies of the best-times file made one: no room's time of either kind is lost, the
// better of two is kept, and damaged lines do not stop the merge.
#include <gtest/gtest.h>

#include "desktop/files/BestTimesMerge.h"

namespace {
constexpr const char* header = "# Pentacove best times: without hints, then with hints\n";

struct MergeCase {
    const char* name;
    const char* kept;
    const char* saved;
    const char* merged; // the lines after the header
};

TEST(BestTimesMerge, EachRoomKeepsTheBestOfBothCopiesOfEachKind) {
    const MergeCase cases[] = {
        {"another copy's room stays", "room 1 best 00:01:00 hinted --:--:--\n",
         "room 2 best 00:02:00 hinted --:--:--\n",
         "room 1 best 00:01:00 hinted --:--:--\nroom 2 best 00:02:00 hinted --:--:--\n"},
        {"the shorter time of a room wins", "room 3 best 00:00:40 hinted 00:05:00\n",
         "room 3 best 00:01:00 hinted 00:03:00\n", "room 3 best 00:00:40 hinted 00:03:00\n"},
        {"a kind only one copy has is kept", "room 4 best --:--:-- hinted 00:02:00\n",
         "room 4 best 00:07:00 hinted --:--:--\n", "room 4 best 00:07:00 hinted 00:02:00\n"},
        {"nothing kept yet", "", "room 5 best 00:00:09 hinted --:--:--\n",
         "room 5 best 00:00:09 hinted --:--:--\n"},
        {"damaged lines are dropped, the rest merged",
         "room 6 best 00:01:00 hinted --:--:--\nroom 99 best x\n",
         "garbage\nroom 7 best 00:02:00 hinted --:--:--\n",
         "room 6 best 00:01:00 hinted --:--:--\nroom 7 best 00:02:00 hinted --:--:--\n"},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergeBestTimesText(c.kept, c.saved), std::string(header) + c.merged);
        EXPECT_EQ(mergeBestTimesText(c.saved, c.kept), std::string(header) + c.merged);
    }
}
} // namespace
