// The picture and font generators give the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// Runs both content generators into a fresh temporary directory, then compares what they wrote,
// byte for byte, with the files under the current directory. A file that cannot be opened reads as
// an empty string, so a non-empty picture missing from the run directory shows up as a difference.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(ReproducibleContent, RebuildingGivesTheBytesOfTheRunDirectory) {
    const fs::path fresh =
        fs::temp_directory_path() / ("pentacove-gfx-" + std::to_string(getpid()));
    for (const char* tool : {"make_graphics.py", "make_font.py"}) {
        const std::string command =
            "/usr/bin/python3 " SOURCE_DIR "/tools/" + std::string(tool) + " " + fresh.string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(fresh / "graphics")) {
        const fs::path built = fs::path("graphics") / entry.path().filename();
        EXPECT_EQ(bytesOf(entry.path()), bytesOf(built)) << built << " differs between two builds";
        ++compared;
    }
    EXPECT_EQ(bytesOf(fresh / "font.ttf"), bytesOf("font.ttf"))
        << "font.ttf differs between two builds";
    // Without a minimum, a graphics directory with few or no pictures would let the loop above
    // pass while proving nothing.
    EXPECT_GE(compared, 50);
    fs::remove_all(fresh);
}
