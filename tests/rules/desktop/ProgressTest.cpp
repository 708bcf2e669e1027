// The furthest room reached: the file's line both ways, a damaged file, what a continue enters
// the road with, and a room noted only when it is further.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/files/Progress.h"

namespace {
TEST(Progress, TheFileReadsBackAndDamageReadsAsNone) {
    struct Case {
        const char* name;
        std::string text;
        int room;
        bool damaged;
    } cases[] = {
        {"written", furthestRoomText(12), 12, false},
        {"empty", "", 0, false},
        {"notes and a line ending of another system", "# note\r\n\nfurthest room 7\r\n", 7, false},
        {"two lines: the further", "furthest room 9\nfurthest room 4\n", 9, false},
        {"room 37", "furthest room 37\n", 0, true},
        {"room 0", "furthest room 0\n", 0, true},
        {"not a number", "furthest room twelve\n", 0, true},
        {"more words", "furthest room 3 4\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged;
        EXPECT_EQ(parseFurthestRoom(c.text, damaged), c.room);
        EXPECT_EQ(!damaged.empty(), c.damaged);
    }
}

// A continue enters the road so that the furthest room is the next building.
TEST(Progress, AContinueOffersTheFurthestRoomNext) {
    const int cases[][2] = {{0, -1}, {1, 0}, {2, 1}, {12, 11}, {36, 35}};
    for (const auto& c : cases)
        EXPECT_EQ(continueRoomNumber(c[0]), c[1]) << c[0];
}

TEST(Progress, ARoomIsNotedOnlyWhenItIsFurther) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pentacove-progress";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "progress.txt").string();
    EXPECT_EQ(loadFurthestRoom(path), 0); // missing: none
    for (int room : {3, 8, 5, 8, 0, 37})
        noteRoomReached(path, room);
    EXPECT_EQ(loadFurthestRoom(path), 8);
    std::ifstream file(path);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text, furthestRoomText(8));
    std::filesystem::remove_all(dir);
}
} // namespace
