// The room of the day's record: the best time per date, with and without hints, whether the
// day's room was solved on its own day, the streak of such days, and the line a player shares.
// Kept in daily.txt beside the best times, one line per date.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DayBest {
    std::optional<int> hintFree;
    std::optional<int> hinted;
    bool solvedOnItsDay = false; // counts for the streak
};

struct DailyTimes {
    std::map<int, DayBest> days; // by day number (days since 1970-01-01)
};

// A solve of the room of `day`, opened on the local day `openedOn` (a room solved after
// midnight counts for the date it was opened on; a past day's room never counts for the streak).
struct DailySolve {
    int day = 0;
    int openedOn = 0;
    int seconds = 0;
    bool hinted = false;
};

// What the solve left: the day's best of its kind, the streak, and the line to share.
struct DailyResult {
    bool newBest = false;
    int best = 0;
    int streak = 0;
    std::string line;
};

DailyResult recordDailySolve(DailyTimes& times, const DailySolve& solve);

// Days in a row, up to `today`, whose room was solved on its own day: today's counts once
// solved; until then the streak is the one that ended yesterday.
int streakOf(const DailyTimes& times, int today);

// "Pentacove 2027-01-03: 2:41, no hints, streak 4"; a past day's says "a past day" instead of
// the streak.
std::string resultLine(int day, int seconds, bool hinted, bool onItsDay, int streak);

// "2:41", or "1:02:41" past an hour.
std::string shortClockText(int seconds);

std::string dailyTimesText(const DailyTimes& times);
// Damaged lines are skipped and described in `damaged` ("line 3: ...").
DailyTimes parseDailyTimes(const std::string& text, std::vector<std::string>& damaged);

// Two records made one (another browser tab kept days too): each day's best of each kind, and
// solved on its day when either says so.
void mergeDailyTimes(DailyTimes& into, const DailyTimes& other);
std::string mergeDailyTimesText(const std::string& kept, const std::string& saved);

// Loads daily.txt, records the solve and saves it the safe way; when the file cannot be read or
// saved, this run's days are kept in memory.
DailyResult keepDailySolve(const std::string& path, const DailySolve& solve);
DailyTimes loadDailyTimes(const std::string& path);
