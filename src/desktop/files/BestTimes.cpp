// Best times per room: the table, its readable lines and its file.
#include "desktop/files/BestTimes.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "desktop/files/FileLock.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

namespace {
const char* const noTime = "--:--:--";
// Per file, this run's times that could not be saved (the file unreadable, read-only, a full
// disk): shown and counted as long as the game runs.
std::map<std::string, BestTimes> unsavedTimes;

// "HH:MM:SS" (hours may have more digits) or the no-time mark; false for anything else.
bool readClock(const std::string& word, std::optional<int>& seconds) {
    if (word == noTime) {
        seconds.reset();
        return true;
    }
    unsigned hours, minutes, secs;
    char end;
    if (word.size() < 8 || word.size() > 10 || word[word.size() - 3] != ':' ||
        word[word.size() - 6] != ':')
        return false;
    for (char c : word)
        if (c != ':' && (c < '0' || c > '9')) return false;
    if (std::sscanf(word.c_str(), "%u:%2u:%2u%c", &hours, &minutes, &secs, &end) != 3) return false;
    if (minutes > 59 || secs > 59) return false;
    seconds = int(hours * 3600 + minutes * 60 + secs);
    return true;
}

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
    if (!readClock(bestTime, entry.hintFree) || !readClock(hintedTime, entry.hinted))
        return "a time is not HH:MM:SS";
    if (times.rooms.count(number)) return "room " + std::to_string(number) + " listed twice";
    times.rooms[number] = entry;
    return "";
}

std::string clockOrNone(const std::optional<int>& seconds) {
    return seconds ? clockText(*seconds) : noTime;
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
    RoomBest& entry = times.rooms[room];
    std::optional<int>& best = hinted ? entry.hinted : entry.hintFree;
    bool better = !best || seconds < *best;
    if (better) best = seconds;
    return {better, *best};
}

bool roomSolvedBefore(const BestTimes& times, int room) {
    auto found = times.rooms.find(room);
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
        text += "room " + std::to_string(room) + " best " + clockOrNone(entry.hintFree) +
                " hinted " + clockOrNone(entry.hinted) + "\n";
    }
    return text;
}

BestTimes parseBestTimes(const std::string& text, std::vector<std::string>& damaged) {
    BestTimes times;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::string problem = readLine(line, times);
        if (!problem.empty()) damaged.push_back("line " + std::to_string(number) + ": " + problem);
    }
    return times;
}

BestTimes loadBestTimes(const std::string& path) {
    // Read only as a regular file: a FIFO in its place must not hang the game.
    std::string text;
    readPlayerFile(path, text);
    std::vector<std::string> damaged;
    BestTimes times = parseBestTimes(text, damaged);
    for (const std::string& problem : damaged)
        std::fprintf(stderr, "pentacove: %s %s, skipped\n", path.c_str(), problem.c_str());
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
