// The room of the day played through the game's own screens, headless, day after day on the
// fake clock: D on the title, the room solved by the test player, the stage clear's result
// line, back to the title; the streak across days, a past day, and a solve past midnight.
#include <gtest/gtest.h>

#include <ctime>

#include "PuzzleAutoplayer.h"
#include "app/GameContext.h"
#include "app/RoomInPlay.h"
#include "desktop/files/CalendarDate.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"
#include "support/Harness.h"

namespace {

// The local wall-clock second of a date and time.
time_t localSecond(const char* date, int hour, int minute, int second) {
    CalendarDate day;
    EXPECT_TRUE(parseCalendarDate(date, day));
    struct tm local {};
    local.tm_year = day.year - 1900;
    local.tm_mon = day.month - 1;
    local.tm_mday = day.day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return mktime(&local);
}

int dayOf(const char* date) {
    CalendarDate day;
    EXPECT_TRUE(parseCalendarDate(date, day));
    return dayNumberOf(day);
}

// Presses D on the title (unless the room is open from the start), solves the room, goes on
// from the stage clear, and quits on the title. `waitInRoom` seconds pass on the clock as the
// room opens.
class DailyPlayer {
  public:
    explicit DailyPlayer(int waitInRoom = 0) : wait(waitInRoom) {}

    void onFrame(int frame) {
        advanceFakeClock(40);
        int state = gameContext.gameState;
        if (state != lastState) {
            if (lastState == StageClear) leftClearFor = state;
            lastState = state;
            framesInState = 0;
            if (state == Game) planned = false;
            return;
        }
        if (++framesInState < 2) return;
        // The room's clock has started by its second frame.
        if (state == Game && framesInState == 2 && wait) suspendFakeClock(uint32_t(wait) * 1000);
        if (state == Intro && framesInState == 2) tap(frame, ButtonA);
        if (state == Title && framesInState == 3)
            tap(frame, roomsSolved ? ButtonSelect : ButtonDaily);
        if (state == StageClear && framesInState == 2) {
            ++roomsSolved;
            plate = gameContext.lastDaily.line;
            tap(frame, ButtonA);
        }
        if (state == Game) playRoom(frame);
    }

    int roomsSolved = 0, leftClearFor = -1;
    std::string plate;

  private:
    void playRoom(int frame) {
        if (!planned) planned = puzzle.plan(gameContext.board, areaRoomNumber());
        const HandCursor& hand = gameContext.handCursor;
        int button = puzzle.nextButton(gameContext.board, hand.getColumn(), hand.getRow(),
                                       gameContext.shapeHeld);
        if (button >= 0) tap(frame, button);
    }
    void tap(int frame, int button) {
        appendScriptedInput({{frame + 1, button, true}, {frame + 1, button, false}});
    }

    int wait, lastState = -1, framesInState = 0;
    bool planned = false;
    PuzzleAutoplayer puzzle;
};

struct DayRun {
    const char* name;
    const char* clockDate;
    int hour, minute, second;
    const char* pastDay; // --daily of this date; null: D on the title
    int waitInRoom;
    const char* line;
};

TEST(DailyRoomPlay, DayAfterDayTheStreakGrowsBreaksAndIgnoresPastDays) {
    TempRunDir dir;
    const DayRun runs[] = {
        {"a Monday", "2027-01-04", 10, 0, 0, nullptr, 0, "Pentacove 2027-01-04: 0:"},
        {"the next day, solved past midnight", "2027-01-05", 23, 59, 30, nullptr, 60,
         "Pentacove 2027-01-05: 1:"},
        {"a past day", "2027-01-07", 9, 0, 0, "2027-01-06", 0, "Pentacove 2027-01-06: 0:"},
        {"after a missed day", "2027-01-07", 9, 30, 0, nullptr, 0, "Pentacove 2027-01-07: 0:"},
    };
    const char* endings[] = {", no hints, streak 1", ", no hints, streak 2",
                             ", no hints, a past day", ", no hints, streak 1"};
    for (size_t i = 0; i < std::size(runs); ++i) {
        const DayRun& run = runs[i];
        SCOPED_TRACE(run.name);
        DailyPlayer player(run.waitInRoom);
        WholeGameOptions options;
        options.start.fakeClockStart = localSecond(run.clockDate, run.hour, run.minute, run.second);
        if (run.pastDay) {
            options.start.dailyDay = dayOf(run.pastDay);
            options.start.dailyOpenedOn = dayOf(run.clockDate);
        }
        options.frameLimit = 20000;
        options.watch = [&](int frame) { player.onFrame(frame); };
        testing::internal::CaptureStderr();
        runWholeGame(ScriptedPad(), options);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(player.roomsSolved, 1);
        EXPECT_EQ(player.plate.rfind(run.line, 0), 0u) << player.plate;
        EXPECT_EQ(player.plate.substr(player.plate.size() - strlen(endings[i])), endings[i]);
        EXPECT_NE(said.find(player.plate + "\n"), std::string::npos) << said;
        EXPECT_EQ(player.leftClearFor, Title); // back to the title, and the 36 rooms
        EXPECT_EQ(gameContext.gameState, Quit);
    }
    std::string record = dir.readFile("daily.txt");
    EXPECT_NE(record.find("day 2027-01-06 best 00:00:"), std::string::npos) << record;
    EXPECT_NE(record.find("on-its-day no"), std::string::npos) << record;
    EXPECT_FALSE(dir.exists("besttimes.txt"));
}

} // namespace
