// Best times: what a solve keeps, the file's lines both ways, damaged lines, saves that fail
// leaving the old file whole, and a file that cannot be read left as it is.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/files/BestTimes.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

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

// Every time a solve can bring is written as a line the reader takes back: a negative one (the
// wall clock stepped back) as 0, one longer than the file holds as the longest it holds.
TEST(BestTimes, EveryTimeTheWriterCanProduceReadsBack) {
    const struct {
        int seconds;
        int kept;
        const char* clock;
    } cases[] = {
        {-5, 0, "00:00:00"},
        {-2147483647 - 1, 0, "00:00:00"},
        {0, 0, "00:00:00"},
        {59, 59, "00:00:59"},
        {3599, 3599, "00:59:59"},
        {359999, 359999, "99:59:59"},
        {360000, 360000, "100:00:00"},
        {longestBestTime, longestBestTime, "9999:59:59"},
        {longestBestTime + 1, longestBestTime, "9999:59:59"},
        {2147483647, longestBestTime, "9999:59:59"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.seconds);
        for (bool hinted : {false, true}) {
            BestTimes times;
            times.rooms[4] = {{}, {}};
            BestTimeResult result = recordBestTime(times, 4, c.seconds, hinted);
            EXPECT_TRUE(result.newBest);
            EXPECT_EQ(result.best, c.kept);
            std::string text = bestTimesText(times);
            EXPECT_NE(text.find(c.clock), std::string::npos) << text;
            std::vector<std::string> damaged;
            BestTimes back = parseBestTimes(text, damaged);
            EXPECT_EQ(damaged, std::vector<std::string>{});
            EXPECT_EQ(hinted ? back.rooms[4].hinted : back.rooms[4].hintFree, c.kept);
        }
    }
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
        forceReadFailure(0);
        chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }
    std::string fileText() const { return fileText(file); }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path);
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

// A solve whose time is below zero is kept as 0 and shown so, never as "00:00:-5".
TEST_F(BestTimesFileTest, ANegativeSolveTimeIsKeptAsZero) {
    SolveRecord solve = keepSolveTime(file, 6, -5, false);
    EXPECT_EQ(solve.seconds, 0);
    EXPECT_EQ(solve.result.best, 0);
    EXPECT_EQ(loadBestTimes(file).rooms[6].hintFree, 0);
    EXPECT_EQ(loadBestTimes(file).rooms[5].hintFree, 100);
}

// A file that is there but cannot be read is left as it is; this run's times live in memory
// (and count there) until the file reads again, then the next new best saves them all.
TEST_F(BestTimesFileTest, AnUnreadableFileIsNeverReplaced) {
    BestTimes three;
    for (int room : {1, 2, 3})
        recordBestTime(three, room, 60 * room, false);
    // Root reads a file of mode 0200 anyway: the open fails through the seam, as for a player.
    const struct {
        int error;
        const char* reason;
    } cases[] = {{EACCES, "(Permission denied)"}, {EIO, "(Input/output error)"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.reason);
        std::string path = (dir / (std::to_string(c.error) + ".txt")).string();
        ASSERT_TRUE(saveBestTimes(path, three));
        const std::string before = fileText(path);
        forceReadFailure(c.error);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(keepSolveTime(path, 7, 30, false).result.newBest);
        EXPECT_FALSE(keepSolveTime(path, 7, 40, false).result.newBest); // remembered
        std::string said = testing::internal::GetCapturedStderr();
        forceReadFailure(0);
        EXPECT_EQ(fileText(path), before);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("pentacove: cannot read " + path + " " + c.reason, 0), 0u) << said;
        BestTimes read = loadBestTimes(path);
        EXPECT_EQ(read.rooms[1].hintFree, 60);
        EXPECT_EQ(read.rooms[7].hintFree, 30);
        EXPECT_TRUE(keepSolveTime(path, 8, 20, true).result.newBest);
        std::string written = fileText(path);
        EXPECT_NE(written.find("room 3 best 00:03:00"), std::string::npos) << written;
        EXPECT_NE(written.find("room 7 best 00:00:30"), std::string::npos) << written;
    }
}

// Two copies of the game keep times at once, one in rooms 1-18 and one in rooms 19-36, each
// solve a new best: every room ends with the best its copy kept, none lost to the other's save.
TEST_F(BestTimesFileTest, TwoGamesSavingAtOnceLoseNoTime) {
    constexpr int solves = 300;
    fs::remove(file); // every room from the two copies alone
    pid_t games[2];
    for (int game = 0; game < 2; ++game) {
        games[game] = fork();
        ASSERT_GE(games[game], 0);
        if (games[game] == 0) {
            for (int i = 0; i < solves; ++i)
                keepSolveTime(file, 1 + 18 * game + i % 18, 1000 - i, false);
            _exit(0);
        }
    }
    for (pid_t game : games) {
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    BestTimes kept = loadBestTimes(file);
    for (int room = 1; room <= 36; ++room) {
        int last = (solves - 1) - ((solves - 1) - (room - 1) % 18) % 18; // its copy's last solve
        EXPECT_EQ(kept.rooms[room].hintFree, 1000 - last) << "room " << room;
    }
}

// While another copy holds the file's lock longer than a save may wait, the save is skipped
// with one line; the time is kept in memory and saved with the next save that gets the lock.
TEST_F(BestTimesFileTest, ASaveThatCannotHaveTheLockKeepsTheTimeInMemory) {
    const std::string before = fileText();
    const std::string lock = file + ".lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        int held = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (held < 0 || flock(held, LOCK_EX) != 0) _exit(1);
        if (write(ready[1], "!", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1); // the other copy holds the lock
    close(ready[0]), close(ready[1]);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(keepSolveTime(file, 7, 30, false).result.newBest);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file), std::string::npos) << said;
    EXPECT_EQ(loadBestTimes(file).rooms[7].hintFree, 30);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(keepSolveTime(file, 8, 20, false).result.newBest);
    BestTimes read = loadBestTimes(file);
    EXPECT_EQ(read.rooms[5].hintFree, 100);
    EXPECT_EQ(read.rooms[7].hintFree, 30);
    EXPECT_NE(fileText().find("room 7 best 00:00:30"), std::string::npos);
}
} // namespace
