// Game files are read only when they are regular files: a FIFO, a directory or a missing file
// reads as missing, at once, and a level file in their place leaves the board alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/RegularFile.h"
#include "puzzle/LevelFile.h"

namespace fs = std::filesystem;

namespace {
class RegularFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pentacove-files-XXXXXX";
        dir = mkdtemp(pattern);
        std::ofstream(dir / "plain") << "1,2,3,";
        mkfifo((dir / "fifo").c_str(), 0600);
        fs::create_directory(dir / "directory");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RegularFileTest, OnlyARegularFileOpens) {
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"plain", true}, {"fifo", false}, {"directory", false}, {"missing", false}};
    for (auto c : cases) {
        std::string path = (dir / c.name).string();
        FILE* file = openRegularFile(path.c_str()); // a FIFO without a writer must not block
        EXPECT_EQ(file != nullptr, c.opens) << c.name;
        EXPECT_EQ(isRegularFile(path.c_str()), c.opens) << c.name;
        if (file) {
            int value = 0;
            EXPECT_EQ(fscanf(file, "%d,", &value), 1);
            EXPECT_EQ(value, 1);
            fclose(file);
        }
    }
}

TEST_F(RegularFileTest, AFifoAsLevelFileReadsAsMissing) {
    BoardCells board = {};
    board[boardLayer][4][4] = -2;
    LevelReadResult result = readLevelFile((dir / "fifo").c_str(), board);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(board[boardLayer][4][4], -2);
}
} // namespace
