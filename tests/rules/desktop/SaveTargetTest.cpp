// What a save replaces: a link's target (the link stays), never a FIFO, a device or a
// directory, never a file its owner made read-only; the mode kept exactly; and the temporaries
// of killed saves cleared afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "SaveFixture.h"
#include "desktop/files/SafeSave.h"

namespace fs = std::filesystem;

namespace {
using saveFixture::newText;
using saveFixture::oldText;
using saveFixture::readAll;

class SaveTargetTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pentacove-target-XXXXXX";
        dir = mkdtemp(pattern);
        file = dir / "settings.dat";
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const fs::path& path, mode_t mode = 0644) {
        fs::remove(path); // a read-only one left by the case before
        std::ofstream(path) << oldText;
        chmod(path.c_str(), mode);
    }
    // Everything in the directory tree, each entry with its kind, to show what a save changed.
    std::string listing() const { return listing(dir); }
    std::string listing(const fs::path& folder) const {
        std::string all;
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::file_status status = fs::symlink_status(entry.path());
            all += entry.path().lexically_relative(dir).string() + ":" +
                   std::to_string(static_cast<int>(status.type())) + " ";
            if (fs::is_directory(status)) all += listing(entry.path());
        }
        return all;
    }
    // savePlayerFile, with what it said on standard error.
    bool savePlayer(const fs::path& path, std::string& said) {
        testing::internal::CaptureStderr();
        bool saved = savePlayerFile(path, newText);
        said = testing::internal::GetCapturedStderr();
        return saved;
    }
    fs::path dir, file;
};

// The new file gets the old one's mode exactly, whatever the umask would take away.
TEST_F(SaveTargetTest, TheModeIsKeptExactly) {
    const struct {
        mode_t umask, mode;
    } cases[] = {{022, 0666}, {022, 0664}, {077, 0640}, {077, 0604}, {0, 0600}, {027, 0755}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.umask) + " " + std::to_string(c.mode));
        write(file, c.mode);
        mode_t before = umask(c.umask);
        SaveResult result = saveFileSafely(file, newText);
        umask(before);
        EXPECT_TRUE(result.saved);
        EXPECT_EQ(readAll(file), newText);
        struct stat info;
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
    }
}

// No owner write bit: the player keeps the file as it is (checked by the bit, so also as root).
TEST_F(SaveTargetTest, AFileItsOwnerMadeReadOnlyIsNotRewritten) {
    const struct {
        mode_t mode;
        bool saved;
    } cases[] = {{0444, false}, {0400, false}, {0555, false}, {0464, false},
                 {0044, false}, {0644, true},  {0600, true},  {0200, true}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        write(file, c.mode);
        std::string said;
        EXPECT_EQ(savePlayer(file, said), c.saved);
        EXPECT_EQ(said, c.saved ? ""
                                : "pentacove: not saving " + file.string() +
                                      ": it is read-only (its owner may not write it)\n");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(c.mode));
        chmod(file.c_str(), 0600); // so that a player without root can look inside
        EXPECT_EQ(readAll(file), c.saved ? newText : oldText);
    }
}

// A link (a dotfile kept in a repository) stays a link; its final target gets the new text.
TEST_F(SaveTargetTest, ASaveWritesThroughLinks) {
    fs::create_directories(dir / "dotfiles" / "deep");
    const struct {
        const char* name;
        std::function<void(const fs::path&, const fs::path&)> make; // (link, its final target)
        const char* target;
    } cases[] = {
        {"relative", [](auto& l, auto&) { fs::create_symlink("dotfiles/settings.dat", l); },
         "dotfiles/settings.dat"},
        {"absolute", [](auto& l, auto& t) { fs::create_symlink(t, l); }, "dotfiles/settings.dat"},
        {"chain, relative to each link",
         [&](auto& l, auto&) {
             fs::create_symlink("deep/settings.dat", dir / "dotfiles" / "middle");
             fs::create_symlink("dotfiles/middle", l);
         },
         "dotfiles/deep/settings.dat"},
        {"to a file not made yet",
         [](auto& l, auto&) { fs::create_symlink("dotfiles/settings.dat", l); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path target = dir / (c.target ? c.target : "dotfiles/settings.dat");
        if (c.target) write(target, 0640);
        c.make(file, target);
        std::string before = listing();
        EXPECT_TRUE(saveFileSafely(file, newText).saved);
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(readAll(target), newText);
        if (c.target) { // an existing target keeps its mode, and nothing is left beside it
            EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
            EXPECT_EQ(listing(), before);
        }
        fs::remove(file);
        fs::remove(dir / "dotfiles" / "middle");
        fs::remove(target);
    }
}

// A FIFO, a device, a directory, or a link to one is left as it is, with one line.
TEST_F(SaveTargetTest, OnlyARegularFileIsEverReplaced) {
    const fs::path fifo = dir / "fifo", folder = dir / "folder";
    const std::string notRegular = ": it is not a regular file, so it is left as it is\n";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string said;
    } cases[] = {
        {"a FIFO", [](auto& f) { mkfifo(f.c_str(), 0600); }, notRegular},
        {"a directory", [](auto& f) { fs::create_directory(f); }, notRegular},
        {"a link to a FIFO", [&](auto& f) { fs::create_symlink(fifo, f); }, notRegular},
        {"a link to a directory", [&](auto& f) { fs::create_symlink("folder", f); }, notRegular},
        {"a loop of links", [](auto& f) { fs::create_symlink(f.filename(), f); },
         " (create): Too many levels of symbolic links\n"},
    };
    mkfifo(fifo.c_str(), 0600);
    fs::create_directory(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(file);
        std::string before = listing();
        std::string said;
        EXPECT_FALSE(savePlayer(file, said));
        EXPECT_EQ(listing(), before);
        std::string verb = c.said == notRegular ? "not saving " : "could not save ";
        EXPECT_EQ(said, "pentacove: " + verb + file.string() + c.said);
        fs::remove(file);
    }
}

// After a save, the temporaries that killed saves of the same file left are gone; nothing else.
TEST_F(SaveTargetTest, LeftoverTemporariesAreRemovedAfterASave) {
    const std::string gone = "99999999"; // above any process number the kernel hands out
    const struct {
        std::string name;
        bool removed;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"settings.dat.new-" + gone, true, nullptr},
        {"settings.dat.new-4194305", true, nullptr},
        {"settings.dat.new-", false, nullptr},
        {"settings.dat.new-12a", false, nullptr},
        {"settings.dat.new-" + gone + ".bak", false, nullptr},
        {"controls.cfg.new-" + gone, false, nullptr},
        {"old-settings.dat.new-" + gone, false, nullptr},
        {"settings.dat.new-" + std::to_string(getppid()), false, nullptr}, // saving right now
        {"settings.dat.new-99999998", false, [](auto& p) { fs::create_directory(p); }},
        {"settings.dat.new-99999997", false,
         [](auto& p) { fs::create_symlink("settings.dat", p); }},
        {"settings.dat.new-99999996", false,
         [](auto& p) {
             std::ofstream(p) << "another user's";
             if (chown(p.c_str(), geteuid() + 1, getegid()) != 0) fs::remove(p);
         }},
    };
    write(file);
    for (const auto& c : cases)
        c.make ? c.make(dir / c.name) : void(std::ofstream(dir / c.name) << "half");
    EXPECT_TRUE(saveFileSafely(file, newText).saved);
    for (const auto& c : cases) {
        if (!fs::exists(fs::symlink_status(dir / c.name)) && !c.removed && c.make) continue;
        EXPECT_NE(fs::exists(fs::symlink_status(dir / c.name)), c.removed) << c.name;
    }
}

// The game writes its temporaries beside the link's target, never beside the link: only
// those are its leftovers; a file of that name beside the link is someone else's.
TEST_F(SaveTargetTest, OnlyLeftoversBesideTheLinksTargetAreRemoved) {
    fs::create_directory(dir / "dotfiles");
    write(dir / "dotfiles" / "pentacove.dat");
    fs::create_symlink("dotfiles/pentacove.dat", file);
    std::ofstream(dir / "settings.dat.new-99999999") << "not the game's";
    std::ofstream(dir / "dotfiles" / "pentacove.dat.new-99999999") << "half";
    EXPECT_TRUE(saveFileSafely(file, newText).saved);
    EXPECT_TRUE(fs::exists(dir / "settings.dat.new-99999999")) << listing();
    EXPECT_FALSE(fs::exists(dir / "dotfiles" / "pentacove.dat.new-99999999")) << listing();
}
} // namespace
