// The room of the day's times and streak: recording a solve, the file's lines, the shared line.
#include "desktop/files/DailyTimes.h"

#include <cstdio>
#include <sstream>

#include "desktop/files/BestTimes.h"
#include "desktop/files/CalendarDate.h"
#include "desktop/files/FileLock.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/RecordLines.h"
#include "desktop/files/SafeSave.h"

namespace {
// Per file, this run's days that could not be saved: counted in as long as the game runs.
std::map<std::string, DailyTimes> unsavedDays;
// As long as a save of the best times waits for another copy of the game.
constexpr int dailyLockWaitMilliseconds = 500;

// Gives back what is wrong with the line, or an empty string once its day is in `times`. The day
// is stored only as the last step, so a rejected line leaves no half-filled entry behind.
std::string readLine(const std::string& line, DailyTimes& times) {
    std::istringstream words(line);
    std::string dayWord, date, best, bestTime, hinted, hintedTime, onDay, yes, extra;
    words >> dayWord >> date >> best >> bestTime >> hinted >> hintedTime >> onDay >> yes;
    // The stream has failed when the line holds fewer than eight words, so a cut-off line ends
    // here before its words are used as values.
    if (!words || dayWord != "day" || best != "best" || hinted != "hinted" ||
        onDay != "on-its-day" || (yes != "yes" && yes != "no"))
        return "not \"day YYYY-MM-DD best HH:MM:SS hinted HH:MM:SS on-its-day yes|no\"";
    if (words >> extra) return "more than one day's times";
    CalendarDate calendar;
    if (!parseCalendarDate(date, calendar)) return "no date " + date;
    DayBest entry;
    if (!readRecordClock(bestTime, entry.hintFree) || !readRecordClock(hintedTime, entry.hinted))
        return "a time is not HH:MM:SS";
    // The check above let only "yes" or "no" through, so whatever is not "yes" here is a "no".
    entry.solvedOnItsDay = yes == "yes";
    int day = dayNumberOf(calendar);
    // The first line of a date stands and a later one is reported, not merged.
    if (times.days.count(day)) return date + " listed twice";
    times.days[day] = entry;
    return "";
}

// The lower time wins. A missing `other` never clears a time already kept, and a missing `best`
// takes whatever `other` has.
void keepBetter(std::optional<int>& best, const std::optional<int>& other) {
    if (other && (!best || *other < *best)) best = other;
}

// Lays the days this run still holds in memory over those just read, so a failed save does not
// make a best time or a streak day vanish while the game runs.
void countUnsavedDays(const std::string& path, DailyTimes& times) {
    auto unsaved = unsavedDays.find(path);
    if (unsaved != unsavedDays.end()) mergeDailyTimes(times, unsaved->second);
}
} // namespace

void mergeDailyTimes(DailyTimes& into, const DailyTimes& other) {
    for (const auto& [day, entry] : other.days) {
        // A day that `into` lacks is made here with no times and then filled from `other`. Days
        // found only in `into` stay as they are, and merging the same record twice changes
        // nothing, which keepDailySolve relies on.
        DayBest& kept = into.days[day];
        keepBetter(kept.hintFree, entry.hintFree);
        keepBetter(kept.hinted, entry.hinted);
        kept.solvedOnItsDay = kept.solvedOnItsDay || entry.solvedOnItsDay;
    }
}

// Both texts go through the parser, so damaged lines and notes of either are not in the result.
// What was damaged is collected but not passed on to the caller.
std::string mergeDailyTimesText(const std::string& kept, const std::string& saved) {
    std::vector<std::string> damaged;
    DailyTimes times = parseDailyTimes(kept, damaged);
    mergeDailyTimes(times, parseDailyTimes(saved, damaged));
    return dailyTimesText(times);
}

DailyResult recordDailySolve(DailyTimes& times, const DailySolve& solve) {
    int seconds = storableTime(solve.seconds);
    DayBest& entry = times.days[solve.day];
    std::optional<int>& best = solve.hinted ? entry.hinted : entry.hintFree;
    DailyResult result;
    // An equal time is no new best: with 161 seconds kept, a solve in 161 gives false and one in
    // 160 gives true. The first solve of its kind that day is always a new best.
    result.newBest = !best || seconds < *best;
    if (result.newBest) best = seconds;
    result.best = *best;
    bool onItsDay = solve.day == solve.openedOn;
    // Once set, the mark stays: solving the same room again on a later day does not take it away.
    entry.solvedOnItsDay = entry.solvedOnItsDay || onItsDay;
    // Counted only after the mark above is set, so today's solve is already in the streak. It runs
    // up to the day the room was opened on, even when the room is a past day's.
    result.streak = streakOf(times, solve.openedOn);
    result.line = resultLine(solve.day, seconds, solve.hinted, onItsDay, result.streak);
    return result;
}

int streakOf(const DailyTimes& times, int today) {
    auto solvedOn = [&](int day) {
        auto found = times.days.find(day);
        return found != times.days.end() && found->second.solvedOnItsDay;
    };
    // With days 97, 98 and 99 solved and today 100, counting starts at 99 and gives 3; once 100 is
    // solved it starts there and gives 4. When neither today nor yesterday is solved, the loop
    // stops at once with 0.
    int day = solvedOn(today) ? today : today - 1;
    int streak = 0;
    while (solvedOn(day - streak))
        ++streak;
    return streak;
}

std::string shortClockText(int seconds) {
    char text[32];
    // 161 seconds give 2:41. 3761 give 1:02:41, as 3761 / 60 is 62 minutes, of which the % 60
    // leaves 2 beside the hour.
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string resultLine(int day, int seconds, bool hinted, bool onItsDay, int streak) {
    return "Pentacove " + dateText(dateOfDayNumber(day)) + ": " + shortClockText(seconds) +
           (hinted ? ", with hints, " : ", no hints, ") +
           (onItsDay ? "streak " + std::to_string(streak) : std::string("a past day"));
}

std::string dailyTimesText(const DailyTimes& times) {
    std::string text = "# Pentacove: the room of the day, best times without and with hints\n";
    // The map is ordered by day number, so the lines run from the oldest date on and equal records
    // give equal text.
    for (const auto& [day, entry] : times.days) {
        if (!entry.hintFree && !entry.hinted) continue;
        text += "day " + dateText(dateOfDayNumber(day)) + " best " +
                recordClockText(entry.hintFree) + " hinted " + recordClockText(entry.hinted) +
                " on-its-day " + (entry.solvedOnItsDay ? "yes" : "no") + "\n";
    }
    return text;
}

DailyTimes parseDailyTimes(const std::string& text, std::vector<std::string>& damaged) {
    DailyTimes times;
    readRecordLines(
        text, [&](const std::string& line) { return readLine(line, times); }, damaged);
    return times;
}

DailyTimes loadDailyTimes(const std::string& path) {
    DailyTimes times;
    loadRecordFile(path, [&](const std::string& line) { return readLine(line, times); });
    countUnsavedDays(path, times);
    return times;
}

DailyResult keepDailySolve(const std::string& path, const DailySolve& solve) {
    // Held from the read to the save, as for the best times: another copy's day is not lost.
    makeDirectoryFor(path);
    // The directory is made first because the lock file lies in it beside the player's file. The
    // lock is let go when the function returns, after the save.
    FileLock lock(lockFileOf(path), dailyLockWaitMilliseconds);
    // This already counts in the days earlier saves left in memory, so the save below writes them
    // along with the new one.
    DailyTimes times = loadDailyTimes(path);
    DailyResult result = recordDailySolve(times, solve);
    // Busy means only that another process held the lock for the whole wait. When the lock file
    // could not be made, the save is still tried and reports its own trouble.
    if (lock.busy()) {
        mergeDailyTimes(unsavedDays[path], times);
        std::fprintf(stderr,
                     "pentacove: not saving %s now: another copy of the game is saving it; the "
                     "day is kept and saved with the next one\n",
                     path.c_str());
    } else if (savePlayerFile(path, dailyTimesText(times))) {
        // The saved text held the waiting days too, so nothing is left to keep in memory.
        unsavedDays.erase(path);
    } else {
        // Plain assignment loses nothing, as `times` was loaded with the earlier unsaved days in
        // it.
        unsavedDays[path] = times;
    }
    return result;
}
