// Two copies of a player file made one (another browser tab saved it too): each kind keeps
// what either copy kept; a file of no such kind is the latest save.
#include <gtest/gtest.h>

#include "desktop/files/PlayerFileMerge.h"

namespace {
TEST(PlayerFileMerge, EachKindKeepsWhatEitherCopyKept) {
    const std::string dayA = "day 2027-01-02 best 00:03:00 hinted --:--:-- on-its-day yes\n";
    const std::string dayB = "day 2027-01-02 best 00:02:00 hinted --:--:-- on-its-day no\n"
                             "day 2027-01-03 best --:--:-- hinted 00:09:00 on-its-day yes\n";
    const struct {
        const char* path;
        std::string kept, saved;
        std::vector<std::string> holds; // lines the merged file holds
        bool merges;
    } cases[] = {
        {"/player/data/pentacove/besttimes.txt",
         "room 3 best 00:01:00 hinted --:--:--\n",
         "room 4 best 00:02:00 hinted --:--:--\n",
         {"room 3 best 00:01:00", "room 4 best 00:02:00"},
         true},
        {"/player/data/pentacove/packrooms/0123456789abcdef.times",
         "room 1 best 00:05:00 hinted --:--:--\n",
         "room 1 best 00:07:00 hinted --:--:--\n",
         {"room 1 best 00:05:00"},
         true},
        {"/player/data/pentacove/daily.txt",
         dayA,
         dayB,
         {"day 2027-01-02 best 00:02:00 hinted --:--:-- on-its-day yes",
          "day 2027-01-03 best --:--:-- hinted 00:09:00 on-its-day yes"},
         true},
        {"/player/data/pentacove/progress.txt",
         "furthest room 12\n",
         "furthest room 7\n",
         {"furthest room 12"},
         true},
        {"/player/config/pentacove/settings.dat",
         "SoundOn=1\n",
         "SoundOn=0\n",
         {"SoundOn=0"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(playerFileMerges(c.path), c.merges);
        std::string merged = mergePlayerFile(c.path, c.kept, c.saved);
        for (const std::string& line : c.holds)
            EXPECT_NE(merged.find(line), std::string::npos) << merged;
    }
}
} // namespace
