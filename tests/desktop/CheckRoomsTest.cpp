// `pentacove --check-rooms FILE` through the game's own way in: one line per room on standard
// output and the exit status; `--rooms` with nothing to play ends before anything starts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/Launch.h"
#include "support/Harness.h"
#include "support/LaunchWords.h"
#include "support/ShippedMaps.h"

namespace {

const std::string header = "pentacove rooms 1\ntitle: Checked\n";
// A name line and a single row of 20 cells where a room needs 16 rows. The pack itself stays
// readable, so this room alone is refused.
const std::string shortRoom = "; The long hall\n....................\n";

TEST(CheckRooms, PrintsEachRoomAndExitsByHowManyPlay) {
    const struct {
        const char* name;
        std::string text;
        std::string output;
        int status;
    } cases[] = {
        {"all playable",
         header + packRoomText("a", shippedMapRows(1)) + "\n" +
             packRoomText("b", shippedMapRows(2)),
         "room 1 ok: 1 coverings, difficulty 1\nroom 2 ok: 2 coverings, difficulty 1\n", 0},
        {"one refused", header + packRoomText("a", shippedMapRows(1)) + shortRoom,
         "room 1 ok: 1 coverings, difficulty 1\n"
         "room 2 (The long hall) line 20: the room has 1 map lines, not 16\n",
         1},
        {"none playable", header + shortRoom,
         "room 1 (The long hall) line 3: the room has 1 map lines, not 16\n", 2},
        {"no room", header, "pack.txt: the pack holds no room\n", 2},
        {"not a pack", "title: x\n",
         "pack.txt: line 1: not a room pack: the first line must be 'pentacove rooms 1'\n", 2},
    };
    // One directory serves the whole table, and each case overwrites pack.txt before launching.
    TempRunDir dir;
    for (const auto& c : cases) {
        dir.writeFile("pack.txt", c.text);
        std::string output;
        EXPECT_EQ(launchWithWords({"--check-rooms", "pack.txt"}, output), c.status) << c.name;
        EXPECT_EQ(output, c.output) << c.name;
    }
    std::string output;
    // A file that cannot be found gives the same status as a pack with nothing to play, so only
    // the message tells the two apart.
    EXPECT_EQ(launchWithWords({"--check-rooms", "missing.txt"}, output), 2);
    EXPECT_EQ(output, "missing.txt: no such file\n");
}

TEST(CheckRooms, APackWithNoRoomToPlayEndsBeforeTheGameStarts) {
    TempRunDir dir;
    // The pack is well formed but its one room is refused, which leaves --rooms nothing to start
    // with.
    dir.writeFile("pack.txt", header + shortRoom);
    std::string output;
    EXPECT_EQ(launchWithWords({"--rooms", "pack.txt"}, output), 2);
    EXPECT_EQ(output, ""); // nothing started: not a line of the game's own
}

} // namespace
