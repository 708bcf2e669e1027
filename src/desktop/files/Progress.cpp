// The furthest room reached: its line in progress.txt, read, noted and saved safely.
#include "desktop/files/Progress.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "desktop/files/SafeSave.h"

namespace {
// Reads, writes and compares the one number that says how far the player has come. The number only
// grows: noting a room first loads the known one, from the file or from this run's memory, and
// writes only if the new one is further. A failed save leaves the room in that memory, where later
// loads find it.
constexpr int lastRoom = 36;
// Per file, the furthest room this run could not save.
std::map<std::string, int> unsavedRooms;
} // namespace

int parseFurthestRoom(const std::string& text, std::string& damaged) {
    std::istringstream lines(text);
    int room = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::istringstream words(line);
        std::string furthest, roomWord, extra;
        int number = 0;
        words >> furthest >> roomWord >> number;
        if (!words || furthest != "furthest" || roomWord != "room" || (words >> extra) ||
            number < 1 || number > lastRoom) {
            damaged = "not \"furthest room N\" with N from 1 to 36";
            // One bad line voids the whole text, including rooms read from good lines before it.
            return 0;
        }
        // Several good lines are allowed, and the furthest counts whatever their order.
        room = std::max(room, number);
    }
    return room;
}

std::string furthestRoomText(int room) {
    return "# Pentacove: the furthest room reached (C on the title goes on from it)\n"
           "furthest room " +
           std::to_string(room) + "\n";
}

int loadFurthestRoom(const std::string& path) {
    std::string text, damaged;
    readPlayerFile(path, text);
    int room = parseFurthestRoom(text, damaged);
    if (!damaged.empty())
        std::fprintf(stderr, "pentacove: %s: %s\n", path.c_str(), damaged.c_str());
    auto unsaved = unsavedRooms.find(path);
    return unsaved == unsavedRooms.end() ? room : std::max(room, unsaved->second);
}

void noteRoomReached(const std::string& path, int room) {
    // The load counts in a room kept only in memory, so noting that same room again does not try
    // another save.
    if (room < 1 || room > lastRoom || room <= loadFurthestRoom(path)) return;
    if (savePlayerFile(path, furthestRoomText(room)))
        unsavedRooms.erase(path);
    else
        unsavedRooms[path] = room;
}

int continueRoomNumber(int furthestRoom) {
    // The result is one less than the room: 7 gives 6, and anything above 36 gives 35.
    return furthestRoom < 1 ? -1 : std::min(furthestRoom, lastRoom) - 1;
}
