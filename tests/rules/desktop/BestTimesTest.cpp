// Best times: what a solve keeps, the file's lines both ways, damaged lines, and saves that
// fail leaving the old file whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/files/BestTimes.h"
#include "desktop/files/SafeSave.h"

namespace fs = std::filesystem;

namespace {
struct SolveCase {
    const char* name;
    int seconds;
    bool hinted;
    bool newBest;
    int best;
};

// The room starts with 90 s hint-free and 50 s hinted; each solve is applied on its own.
TEST(BestTimes, ASolveKeepsOnlyABetterTimeOfItsOwnKind) {
    const SolveCase cases[] = {
        {"better", 80, false, true, 80},
        {"worse", 100, false, false, 90},
        {"equal", 90, false, false, 90},
        {"hinted better than its own best", 40, true, true, 40},
        {"hinted better than the hint-free best only", 60, true, false, 50},
    };
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        BestTimes times;
        times.rooms[7] = {90, 50};
        BestTimeResult result = recordBestTime(times, 7, c.seconds, c.hinted);
        EXPECT_EQ(result.newBest, c.newBest);
        EXPECT_EQ(result.best, c.best);
        // The other kind is never touched.
        EXPECT_EQ(c.hinted ? times.rooms[7].hintFree : times.rooms[7].hinted,
                  c.hinted ? std::optional<int>(90) : std::optional<int>(50));
    }
}

TEST(BestTimes, TheFirstSolveOfARoomIsANewBestAndOnlyOfItsKind) {
    BestTimes times;
    EXPECT_FALSE(roomSolvedBefore(times, 3));
    BestTimeResult result = recordBestTime(times, 3, 125, true);
    EXPECT_TRUE(result.newBest);
    EXPECT_TRUE(roomSolvedBefore(times, 3));
    EXPECT_FALSE(times.rooms[3].hintFree.has_value());
    EXPECT_EQ(bestTimesText(times).substr(bestTimesText(times).find("room")),
              "room 3 best --:--:-- hinted 00:02:05\n");
}

TEST(BestTimes, LinesReadBackAsWritten) {
    BestTimes times;
    times.rooms[1] = {61, {}};
    times.rooms[12] = {3725, 400};
    times.rooms[36] = {{}, 59};
    std::vector<std::string> damaged;
    BestTimes back = parseBestTimes(bestTimesText(times), damaged);
    EXPECT_EQ(damaged, std::vector<std::string>{});
    EXPECT_EQ(bestTimesText(back), bestTimesText(times));
    EXPECT_NE(bestTimesText(times).find("room 12 best 01:02:05 hinted 00:06:40\n"),
              std::string::npos);
}

TEST(BestTimes, DamagedLinesAreSkippedOneByOneAndTheRestKept) {
    const std::string text = "# notes are fine\n"
                             "room 2 best 00:01:00 hinted --:--:--\n"
                             "room 2 best 00:00:10 hinted --:--:--\n" // twice
                             "room 37 best 00:01:00 hinted --:--:--\n"
                             "room 4 best 00:61:00 hinted --:--:--\n"
                             "room 5 best 1:00 hinted --:--:--\n"
                             "room 6 best 00:01:00\n"
                             "garbage \x01\xff\n"
                             "\n"
                             "room 9 best 00:00:30 hinted 00:00:20 room 10\n"
                             "room 11 best --:--:-- hinted 00:00:07\r\n";
    std::vector<std::string> damaged;
    BestTimes times = parseBestTimes(text, damaged);
    ASSERT_EQ(damaged.size(), 7u);
    EXPECT_EQ(damaged[0].substr(0, 7), "line 3:");
    EXPECT_EQ(damaged[6].substr(0, 8), "line 10:");
    ASSERT_EQ(times.rooms.size(), 2u);
    EXPECT_EQ(times.rooms[2].hintFree, 60);
    EXPECT_EQ(times.rooms[11].hinted, 7);
}

class BestTimesFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pentacove-best-XXXXXX";
        dir = mkdtemp(pattern);
        file = (dir / "besttimes.txt").string();
        old.rooms[5] = {100, {}};
        ASSERT_TRUE(saveBestTimes(file, old));
        better = old;
        recordBestTime(better, 5, 50, false);
    }
    void TearDown() override {
        forceSaveFailure(SaveStep::None);
        chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }
    std::string fileText() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir;
    std::string file;
    BestTimes old, better;
};

TEST_F(BestTimesFileTest, SavedTimesLoadBack) {
    ASSERT_TRUE(saveBestTimes(file, better));
    EXPECT_EQ(loadBestTimes(file).rooms[5].hintFree, 50);
}

TEST_F(BestTimesFileTest, AMissingFileIsAnEmptyTableAndAFirstSaveMakesItsDirectory) {
    std::string nested = (dir / "data" / "pentacove" / "besttimes.txt").string();
    EXPECT_TRUE(loadBestTimes(nested).rooms.empty());
    ASSERT_TRUE(saveBestTimes(nested, better));
    EXPECT_EQ(loadBestTimes(nested).rooms[5].hintFree, 50);
}

TEST_F(BestTimesFileTest, AFailedSaveLeavesTheOldFileWhole) {
    const std::string before = fileText();
    // A read-only directory refuses the new file; a full disk shows at any later step.
    const std::pair<SaveStep, int> failures[] = {{SaveStep::Create, EROFS},
                                                 {SaveStep::Write, ENOSPC},
                                                 {SaveStep::Sync, ENOSPC},
                                                 {SaveStep::Rename, EROFS}};
    for (const auto& [step, error] : failures) {
        forceSaveFailure(step, error);
        EXPECT_FALSE(saveBestTimes(file, better));
        EXPECT_EQ(fileText(), before);
    }
    forceSaveFailure(SaveStep::None);
    if (geteuid() != 0) { // root writes anywhere
        chmod(dir.c_str(), 0500);
        EXPECT_FALSE(saveBestTimes(file, better));
        EXPECT_EQ(fileText(), before);
    }
    EXPECT_EQ(loadBestTimes(file).rooms[5].hintFree, 100);
}
} // namespace
