// The room of the day's calendar and record: dates both ways, weekdays, the streak through the
// days, the shared line, and the file's lines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/files/CalendarDate.h"
#include "desktop/files/DailyTimes.h"

namespace {
// EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void. A
// text that does not parse is reported with its words, and the test then goes on.
int day(const char* text) {
    CalendarDate date;
    EXPECT_TRUE(parseCalendarDate(text, date)) << text;
    return dayNumberOf(date);
}

TEST(CalendarDate, DatesReadAsTheCalendarHasThem) {
    // Day numbers count from 1970-01-01 as 0, a Thursday, so the weekday is (number + 3) % 7: for
    // 2027-01-03, 20824 % 7 = 6, Sunday. The refused rows carry zeros that are never compared.
    struct Case {
        const char* text;
        bool valid;
        int dayNumber;
        int weekday; // 0 Monday
    } cases[] = {
        {"1970-01-01", true, 0, 3},     {"2000-02-29", true, 11016, 1},
        {"2027-01-03", true, 20821, 6}, {"2027-01-04", true, 20822, 0},
        {"2100-03-01", true, 47541, 0}, {"2026-02-29", false, 0, 0},
        {"2100-02-29", false, 0, 0},    {"2027-13-01", false, 0, 0},
        {"2027-1-03", false, 0, 0},     {"2027-01-03x", false, 0, 0},
        {"0000-12-31", false, 0, 0},    {"20a7-01-03", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalendarDate date;
        ASSERT_EQ(parseCalendarDate(c.text, date), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(dayNumberOf(date), c.dayNumber);
        // Asks with the table's number, not the one worked out above, so a wrong dayNumberOf does
        // not also fail this check.
        EXPECT_EQ(weekdayOf(c.dayNumber), c.weekday);
        EXPECT_EQ(dateText(date), c.text);
    }
}

TEST(CalendarDate, EveryDayNumberComesBackFromItsDate) {
    // Steps of 7 shift the day of the month each time and run up to 59997, well past 2100-03-01
    // (47541), so the century year without a leap day is crossed too.
    for (int number = 0; number < 60000; number += 7) {
        CalendarDate date = dateOfDayNumber(number);
        ASSERT_EQ(dayNumberOf(date), number);
        CalendarDate read;
        ASSERT_TRUE(parseCalendarDate(dateText(date), read)) << dateText(date);
    }
}

// Solves in order; after each, the streak it leaves.
TEST(DailyTimes, TheStreakCountsDaysSolvedOnTheirOwnDay) {
    // The rows build on each other: each solve goes into the record the earlier ones left, so
    // moving or removing a row changes the streaks expected after it.
    struct Step {
        const char* name;
        const char* date;
        const char* openedOn;
        int streak;
    } steps[] = {
        {"a first day", "2027-01-01", "2027-01-01", 1},
        {"the next day", "2027-01-02", "2027-01-02", 2},
        {"the same day again", "2027-01-02", "2027-01-02", 2},
        {"a past day played later does not count", "2026-12-31", "2027-01-03", 2},
        {"today after a missed day starts again", "2027-01-05", "2027-01-05", 1},
        {"opened before midnight, solved after: its own date", "2027-01-06", "2027-01-06", 2},
        {"a past day before the streak does not join it", "2027-01-04", "2027-01-07", 2},
    };
    DailyTimes times;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The first day is the puzzle's own date, the second the day it was opened on. Only when
        // they are equal does the solve count: 2026-12-31 opened on 2027-01-03 leaves the streak
        // at 2.
        DailyResult result = recordDailySolve(times, {day(s.date), day(s.openedOn), 100, false});
        EXPECT_EQ(result.streak, s.streak);
    }
    // The day after the last solve the streak still stands; a day later it is gone.
    EXPECT_EQ(streakOf(times, day("2027-01-07")), 2);
    // The last day that counted is 2027-01-06. On the 7th that is yesterday, so 2 stands; on the
    // 8th a whole day has gone by without a solve, so 0.
    EXPECT_EQ(streakOf(times, day("2027-01-08")), 0);
}

TEST(DailyTimes, TheSharedLineSaysTheTimeTheHintsAndTheStreak) {
    DailyTimes times;
    recordDailySolve(times, {day("2027-01-02"), day("2027-01-02"), 300, false});
    // 161 seconds are 2 * 60 + 41, so 2:41, and the solve of the day before makes the streak 2.
    DailyResult today = recordDailySolve(times, {day("2027-01-03"), day("2027-01-03"), 161, false});
    EXPECT_EQ(today.line, "Pentacove 2027-01-03: 2:41, no hints, streak 2");
    EXPECT_TRUE(today.newBest);
    // 3725 seconds are 3600 + 2 * 60 + 5, which brings in the hours. The same date solved again
    // leaves the streak at 2.
    DailyResult hinted =
        recordDailySolve(times, {day("2027-01-03"), day("2027-01-03"), 3725, true});
    EXPECT_EQ(hinted.line, "Pentacove 2027-01-03: 1:02:05, with hints, streak 2");
    DailyResult slower =
        recordDailySolve(times, {day("2027-01-03"), day("2027-01-03"), 200, false});
    // 200 is slower than the 161 solved without hints, and the hinted 3725 in between has not
    // displaced that best.
    EXPECT_FALSE(slower.newBest);
    EXPECT_EQ(slower.best, 161);
    DailyResult past = recordDailySolve(times, {day("2026-11-20"), day("2027-01-03"), 59, false});
    EXPECT_EQ(past.line, "Pentacove 2026-11-20: 0:59, no hints, a past day");
}

TEST(DailyTimes, TheFileReadsBackAndSkipsDamagedLines) {
    DailyTimes times;
    recordDailySolve(times, {day("2027-01-03"), day("2027-01-03"), 161, false});
    // This second day differs from the first in both respects: its only time is a hinted one, and
    // it was not solved on its own day.
    recordDailySolve(times, {day("2026-12-01"), day("2027-01-03"), 4000, true});
    std::string text = dailyTimesText(times);
    std::vector<std::string> damaged;
    DailyTimes read = parseDailyTimes(text, damaged);
    EXPECT_TRUE(damaged.empty());
    EXPECT_EQ(dailyTimesText(read), text);
    // The streak is 1 only if the on-its-day mark of 2027-01-03 came through the file; without it
    // the answer would be 0.
    EXPECT_EQ(streakOf(read, day("2027-01-03")), 1);

    // One fault in each line: a date February lacks, minute 61, a mark that is neither yes nor no,
    // a line cut short, and a line of another record's kind.
    const char* bad[] = {
        "day 2027-02-30 best 00:01:00 hinted --:--:-- on-its-day yes",
        "day 2027-01-03 best 00:61:00 hinted --:--:-- on-its-day yes",
        "day 2027-01-03 best 00:01:00 hinted --:--:-- on-its-day maybe",
        "day 2027-01-03 best 00:01:00",
        "room 3 best 00:01:00 hinted --:--:--",
    };
    for (const char* line : bad) {
        // Emptied for each line, so that the size of 1 below speaks of this line alone.
        damaged.clear();
        DailyTimes none = parseDailyTimes(std::string(line) + "\n", damaged);
        EXPECT_TRUE(none.days.empty()) << line;
        EXPECT_EQ(damaged.size(), 1u) << line;
    }
}
} // namespace

// Two copies of the game keeping days at once (each its own 60 days) lose none: the record's
// read and save hold the lock beside it.
TEST(DailyTimesFile, TwoGamesSavingAtOnceLoseNoDay) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pentacove-daily-lock";
    // The directory has a fixed name, so days left by a run that stopped early would otherwise be
    // counted with this one's.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "daily.txt").string();
    // Game 0 keeps days 20000 to 20059 and game 1 days 20060 to 20119. The ranges never overlap,
    // so a save that overwrote the other game's work shows as a missing day.
    constexpr int days = 60, first = 20000;
    pid_t games[2];
    for (int game = 0; game < 2; ++game) {
        games[game] = fork();
        ASSERT_GE(games[game], 0);
        if (games[game] == 0) {
            for (int i = 0; i < days; ++i) {
                int day = first + game * days + i;
                keepDailySolve(file, {day, day, 100 + i, false});
            }
            // The child must end here. Going on, it would fork again in this loop and run the
            // remaining tests a second time; _exit also skips the exit handlers and stream buffers
            // copied from the parent.
            _exit(0);
        }
    }
    for (pid_t game : games) {
        int status = 0;
        // Both children must have ended before the file is loaded, or days still being saved would
        // look lost.
        ASSERT_EQ(waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    DailyTimes kept = loadDailyTimes(file);
    EXPECT_EQ(kept.days.size(), size_t(2 * days));
    // Streak 120 on day 20119 needs all of 20000 to 20119 without a gap, each still marked as
    // solved on its own day.
    EXPECT_EQ(streakOf(kept, first + 2 * days - 1), 2 * days);
    std::filesystem::remove_all(dir);
}
