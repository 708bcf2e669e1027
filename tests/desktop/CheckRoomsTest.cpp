// `pentacove --check-rooms FILE` through the game's own way in: one line per room on standard
// output and the exit status; `--rooms` with nothing to play ends before anything starts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/Launch.h"
#include "support/Harness.h"

namespace {

std::string roomText(int shippedRoom, const char* note) {
    char path[64];
    std::snprintf(path, sizeof path, "/content/levels/room%02d.txt", shippedRoom);
    std::ifstream in(std::string(SOURCE_DIR) + path);
    std::string text = std::string("; ") + note + "\n";
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') text += line + "\n";
    return text;
}

const std::string header = "pentacove rooms 1\ntitle: Checked\n";
const std::string shortRoom = "; The long hall\n....................\n";

int launch(std::vector<std::string> words, std::string& output) {
    words.insert(words.begin(), "pentacove");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int status = -1;
    output = captureStdout([&] { status = launchGame(int(words.size()), argv.data()); });
    return status;
}

TEST(CheckRooms, PrintsEachRoomAndExitsByHowManyPlay) {
    const struct {
        const char* name;
        std::string text;
        std::string output;
        int status;
    } cases[] = {
        {"all playable", header + roomText(1, "a") + "\n" + roomText(2, "b"),
         "room 1 ok: 1 coverings, difficulty 1\nroom 2 ok: 2 coverings, difficulty 1\n", 0},
        {"one refused", header + roomText(1, "a") + shortRoom,
         "room 1 ok: 1 coverings, difficulty 1\n"
         "room 2 (The long hall) line 20: the room has 1 map lines, not 16\n",
         1},
        {"none playable", header + shortRoom,
         "room 1 (The long hall) line 3: the room has 1 map lines, not 16\n", 2},
        {"no room", header, "pack.txt: the pack holds no room\n", 2},
        {"not a pack", "title: x\n",
         "pack.txt: line 1: not a room pack: the first line must be 'pentacove rooms 1'\n", 2},
    };
    TempRunDir dir;
    for (const auto& c : cases) {
        dir.writeFile("pack.txt", c.text);
        std::string output;
        EXPECT_EQ(launch({"--check-rooms", "pack.txt"}, output), c.status) << c.name;
        EXPECT_EQ(output, c.output) << c.name;
    }
    std::string output;
    EXPECT_EQ(launch({"--check-rooms", "missing.txt"}, output), 2);
    EXPECT_EQ(output, "missing.txt: no such file\n");
}

TEST(CheckRooms, APackWithNoRoomToPlayEndsBeforeTheGameStarts) {
    TempRunDir dir;
    dir.writeFile("pack.txt", header + shortRoom);
    std::string output;
    EXPECT_EQ(launch({"--rooms", "pack.txt"}, output), 2);
    EXPECT_EQ(output, ""); // nothing started: not a line of the game's own
}

} // namespace
