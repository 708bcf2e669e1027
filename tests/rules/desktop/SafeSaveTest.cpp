// Saving a player's file: a failure at any step, a read-only directory or a full disk leaves
// the old file whole and no stray file beside it.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SaveFixture.h"
#include "desktop/files/SafeSave.h"

namespace fs = std::filesystem;

namespace {
using saveFixture::newText;
using saveFixture::oldText;
using saveFixture::readAll;

// Gives each test a directory of its own holding settings.dat with the old text and mode 0640, and
// undoes mounts and forced failures afterwards, also when an ASSERT ended the test early.
class SafeSaveTest : public testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/pentacove-save-XXXXXX";
        dir = mkdtemp(pattern);
        file = dir / "settings.dat";
        std::ofstream(file) << oldText;
        // Set by chmod because the mode of a newly made file depends on the umask; the permissions
        // test relies on exactly 0640.
        chmod(file.c_str(), 0640);
    }
    void TearDown() override {
        // A forced failure outlasts the call that set it, so it would otherwise reach into the
        // saves of the next test.
        forceSaveFailure(SaveStep::None);
        // Must come before remove_all, which cannot remove a directory that is still a mount
        // point.
        if (mounted) umount2(mountPoint().c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }
    fs::path mountPoint() const { return dir / "mnt"; }
    // Only the file itself: a failed save leaves nothing else in the directory.
    void expectOldFileAlone(const fs::path& directory) {
        EXPECT_EQ(readAll(directory / "settings.dat"), oldText);
        int entries = 0;
        // The filler is the full-disk test's own file, so it is left out of the count.
        for (const auto& entry : fs::directory_iterator(directory))
            entries += entry.path().filename() != "filler";
        EXPECT_EQ(entries, 1);
    }
    // A small file system of its own (needs the right to mount, as CI has).
    bool mountTmpfs(const char* options) {
        fs::create_directory(mountPoint());
        // Remembered for TearDown, which unmounts only what was really mounted. A refusal returns
        // false and the caller skips its test.
        mounted = mount("tmpfs", mountPoint().c_str(), "tmpfs", 0, options) == 0;
        return mounted;
    }
    fs::path dir, file;
    bool mounted = false;
};

TEST_F(SafeSaveTest, ReplacesTheFileAndKeepsItsPermissions) {
    SaveResult result = saveFileSafely(file, newText);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(readAll(file), newText);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    // One entry means that the temporary file is gone as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(SafeSaveTest, AFailureAtAnyStepKeepsTheOldFileWhole) {
    const struct {
        SaveStep step;
        int error;
    } cases[] = {{SaveStep::Create, EACCES},
                 {SaveStep::Write, ENOSPC},
                 {SaveStep::Sync, EIO},
                 {SaveStep::Close, EIO},
                 {SaveStep::Rename, EXDEV}};
    // The file is not written anew between rows, so each failed save must leave the old text
    // intact for the next one too.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        forceSaveFailure(c.step, c.error);
        SaveResult result = saveFileSafely(file, newText);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.failedStep, c.step);
        EXPECT_EQ(result.error, c.error);
        expectOldFileAlone(dir);
    }
}

TEST_F(SafeSaveTest, AFirstSaveCreatesTheFile) {
    fs::remove(file);
    EXPECT_TRUE(saveFileSafely(file, newText).saved);
    EXPECT_EQ(readAll(file), newText);
}

TEST_F(SafeSaveTest, AStaleFileOfAnEarlierCrashIsNoObstacle) {
    // The name carries this process's own number, as if a crashed game had once had the same one;
    // the new save must get past the half-written file and leave none behind.
    std::ofstream(file.string() + ".new-" + std::to_string(getpid())) << "half";
    EXPECT_TRUE(saveFileSafely(file, newText).saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(SafeSaveTest, AFullDiskKeepsTheOldFileWhole) {
    if (!mountTmpfs("size=16k")) GTEST_SKIP() << "no right to mount a small file system";
    std::ofstream(mountPoint() / "settings.dat") << oldText;
    {
        // The filler asks for 64 KiB of a 16 KiB disk and stops once a write fails. The inner
        // block closes it before the save, so that its buffered bytes have reached the disk too.
        std::ofstream filler(mountPoint() / "filler", std::ios::binary);
        std::string block(1024, 'x');
        for (int i = 0; i < 64 && filler; ++i)
            filler.write(block.data(), block.size());
    }
    // Only the error is checked, not the step, and the 8192 bytes are far more than the filler
    // leaves room for.
    SaveResult result = saveFileSafely(mountPoint() / "settings.dat", std::string(8192, 'y'));
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.error, ENOSPC);
    expectOldFileAlone(mountPoint());
}

TEST_F(SafeSaveTest, AReadOnlyDirectoryKeepsTheOldFileWhole) {
    if (!mountTmpfs("size=64k")) GTEST_SKIP() << "no right to mount a small file system";
    std::ofstream(mountPoint() / "settings.dat") << oldText;
    // Made read-only only now, since the old file had to be written first. A remount goes by the
    // mount point, so the source and type may be null.
    ASSERT_EQ(mount(nullptr, mountPoint().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    SaveResult result = saveFileSafely(mountPoint() / "settings.dat", newText);
    EXPECT_FALSE(result.saved);
    // The new text goes into a file beside the old one, so a read-only directory already stops the
    // save at its first step.
    EXPECT_EQ(result.failedStep, SaveStep::Create);
    EXPECT_EQ(result.error, EROFS);
    expectOldFileAlone(mountPoint());
}

TEST(SaveFailureText, NamesTheFileTheStepAndTheReason) {
    EXPECT_EQ(describeSaveFailure("/x/settings.dat", {false, SaveStep::Write, ENOSPC}),
              "could not save /x/settings.dat (write): No space left on device");
}
} // namespace

// A read-only card is said once a run for each folder: every later save there fails the same
// way, and a game that enters room after room must not say it again each time. Other failures
// are said at every save.
TEST(PlayerFileSaves, AReadOnlyFolderIsSaidOnceOtherFailuresEachTime) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "pentacove-readonly-once";
    fs::remove_all(dir);
    fs::create_directories(dir / "conf");
    fs::create_directories(dir / "data");
    testing::internal::CaptureStderr();
    // The failure is forced, so the folders stay writable and the test needs no right to mount.
    forceSaveFailure(SaveStep::Create, EROFS);
    // Three saves go to conf and one to data. Two different files in conf still give one message,
    // which shows that the folder is what is remembered, not the file.
    for (const char* name :
         {"conf/settings.dat", "conf/progress.txt", "conf/settings.dat", "data/besttimes.txt"})
        EXPECT_FALSE(savePlayerFile((dir / name).string(), "x\n"));
    // The folder conf has already had its read-only message, yet both of these saves must speak,
    // because the silence covers that one error alone.
    forceSaveFailure(SaveStep::Write, ENOSPC);
    for (int save = 0; save < 2; ++save)
        EXPECT_FALSE(savePlayerFile((dir / "conf/settings.dat").string(), "x\n"));
    // Done by hand, as this test has no fixture whose TearDown would do it.
    forceSaveFailure(SaveStep::None);
    std::string said = testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& text) {
        int found = 0;
        for (size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Read-only file system"), 2) << said; // conf/ once, data/ once
    EXPECT_EQ(count("No space left on device"), 2) << said;
    fs::remove_all(dir);
}
