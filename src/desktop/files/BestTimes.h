// The player's best time per room, kept apart for solves with and without hints, and the
// readable file they live in (besttimes.txt, in $XDG_DATA_HOME/pentacove when installed and the
// data directory when run in place), one line per room.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// A room's two bests in seconds: hint-free solves and solves after a hint.
struct RoomBest {
    std::optional<int> hintFree;
    std::optional<int> hinted;
};

struct BestTimes {
    std::map<int, RoomBest> rooms; // by room number 1..36
};

// What a solve did to the table: whether it is a new best of its kind, and that best now.
struct BestTimeResult {
    bool newBest = false;
    int best = 0;
};

constexpr int bestTimeRooms = 36;

// The longest time the file's "HHHH:MM:SS" holds: 9999:59:59.
constexpr int longestBestTime = 9999 * 3600 + 59 * 60 + 59;

// A room time as it can be kept: a negative one (the wall clock stepped back) is 0, a longer
// one than the file holds is the longest.
int storableTime(int seconds);

// A room's solve as the stage-clear screen shows it (room 0: none yet).
struct SolveRecord {
    int room = 0;
    int seconds = 0;
    bool hinted = false;
    BestTimeResult result;
};

// Keeps the solve in the player's file (loaded, updated, saved safely) and says what it did.
// When the file cannot be read or saved, this run's times are kept in memory instead.
SolveRecord keepSolveTime(const std::string& path, int room, int seconds, bool hinted);

// Keeps `seconds` (made storable) as the room's best of its kind when there is none yet or it
// is shorter.
BestTimeResult recordBestTime(BestTimes& times, int room, int seconds, bool hinted);

// True when the room has a best of either kind.
bool roomSolvedBefore(const BestTimes& times, int room);

// "00:01:23", as the room clock shows it.
std::string clockText(int seconds);

// Lines such as "room 12 best 00:01:23 hinted --:--:--", rooms in order.
std::string bestTimesText(const BestTimes& times);

// Reads the lines back. A line that is not one of them is skipped and described in
// `damaged` ("line 3: ..."); blank lines and lines starting with '#' are notes.
BestTimes parseBestTimes(const std::string& text, std::vector<std::string>& damaged);

// Loads the file: a missing file is an empty table; each damaged line is skipped with one
// line on standard error. This run's times that could not be saved are counted in.
BestTimes loadBestTimes(const std::string& path);

// Saves through the safe writer (the old file stays whole on any failure, with one line on
// standard error). True when saved.
bool saveBestTimes(const std::string& path, const BestTimes& times);
