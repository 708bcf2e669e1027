// Best times per room: the table, its readable lines and its file.
#include "desktop/files/BestTimes.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "desktop/files/FileLock.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/RecordLines.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

namespace {
// Per file, this run's times that could not be saved (the file unreadable, read-only, a full
// disk): shown and counted as long as the game runs.
std::map<std::string, BestTimes> unsavedTimes;

// One line into the table, or what is wrong with it.
std::string readLine(const std::string& line, BestTimes& times) {
    std::istringstream words(line);
    std::string room, best, hinted, extra, bestTime, hintedTime;
    int number = 0;
    words >> room >> number >> best >> bestTime >> hinted >> hintedTime;
    if (!words || room != "room" || best != "best" || hinted != "hinted")
        return "not \"room N best HH:MM:SS hinted HH:MM:SS\"";
    if (words >> extra) return "more than one room's times";
    if (number < 1 || number > bestTimeRooms) return "no room " + std::to_string(number);
    RoomBest entry;
    if (!readRecordClock(bestTime, entry.hintFree) || !readRecordClock(hintedTime, entry.hinted))
        return "a time is not HH:MM:SS";
    if (times.rooms.count(number)) return "room " + std::to_string(number) + " listed twice";
    times.rooms[number] = entry;
    return "";
}

void countUnsavedTimes(const std::string& path, BestTimes& times) {
    auto unsaved = unsavedTimes.find(path);
    if (unsaved == unsavedTimes.end()) return;
    for (const auto& [room, entry] : unsaved->second.rooms) {
        if (entry.hintFree) recordBestTime(times, room, *entry.hintFree, false);
        if (entry.hinted) recordBestTime(times, room, *entry.hinted, true);
    }
}
} // namespace

int storableTime(int seconds) {
    return std::clamp(seconds, 0, longestBestTime);
}

BestTimeResult recordBestTime(BestTimes& times, int room, int seconds, bool hinted) {
    seconds = storableTime(seconds);
    // A room not yet in the table gets an empty entry here. The number is not checked, while
    // readLine accepts only 1 to bestTimeRooms.
    RoomBest& entry = times.rooms[room];
    std::optional<int>& best = hinted ? entry.hinted : entry.hintFree;
    // Equal times are no new best: 83 against a stored 83 leaves the table as it is.
    bool better = !best || seconds < *best;
    if (better) best = seconds;
    return {better, *best};
}

bool roomSolvedBefore(const BestTimes& times, int room) {
    auto found = times.rooms.find(room);
    // Finding an entry is not enough, since a line with the no-time mark twice reads as an entry
    // with neither best.
    return found != times.rooms.end() && (found->second.hintFree || found->second.hinted);
}

std::string clockText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

std::string bestTimesText(const BestTimes& times) {
    std::string text = "# Pentacove best times: without hints, then with hints\n";
    for (const auto& [room, entry] : times.rooms) {
        if (!entry.hintFree && !entry.hinted) continue;
        text += "room " + std::to_string(room) + " best " + recordClockText(entry.hintFree) +
                " hinted " + recordClockText(entry.hinted) + "\n";
    }
    return text;
}

BestTimes parseBestTimes(const std::string& text, std::vector<std::string>& damaged) {
    BestTimes times;
    readRecordLines(
        text, [&](const std::string& line) { return readLine(line, times); }, damaged);
    return times;
}

BestTimes loadBestTimes(const std::string& path) {
    BestTimes times;
    loadRecordFile(path, [&](const std::string& line) { return readLine(line, times); });
    countUnsavedTimes(path, times);
    return times;
}

bool saveBestTimes(const std::string& path, const BestTimes& times) {
    return savePlayerFile(path, bestTimesText(times));
}

// Another copy of the game saving its times holds the lock for the moment of a save; one that
// keeps it longer is not waited for in play.
constexpr int lockWaitMilliseconds = 500;

SolveRecord keepSolveTime(const std::string& path, int room, int seconds, bool hinted) {
    // Held from the read to the save, so that another copy's save between them is not lost.
    makeDirectoryFor(path);
    FileLock lock(lockFileOf(path), lockWaitMilliseconds);
    BestTimes times = loadBestTimes(path);
    SolveRecord solve{room, storableTime(seconds), hinted,
                      recordBestTime(times, room, seconds, hinted)};
    if (!solve.result.newBest) return solve;
    if (lock.busy()) {
        recordBestTime(unsavedTimes[path], room, seconds, hinted);
        std::fprintf(stderr,
                     "pentacove: not saving %s now: another copy of the game is saving it; the "
                     "time is kept and saved with the next one\n",
                     path.c_str());
        return solve;
    }
    if (saveBestTimes(path, times))
        unsavedTimes.erase(path);
    else
        unsavedTimes[path] = times;
    return solve;
}
