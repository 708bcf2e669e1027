// The room of the day: one made room for each calendar date, from the date alone, harder as
// the week goes on (Monday easiest, Sunday hardest).
#pragma once

#include <string>

#include "puzzle/maker/RoomMaker.h"

struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

// "YYYY-MM-DD" exactly, a real day of the years 1 to 9999.
bool parseCalendarDate(const std::string& text, CalendarDate& date);
std::string dateText(const CalendarDate& date);

// 0 Monday .. 6 Sunday (the civil calendar, backwards past 1582 too).
int weekdayOf(const CalendarDate& date);

// The difficulty of the day's room: Monday 1, Tuesday 2, Wednesday and Thursday 3, Friday and
// Saturday 4, Sunday 5.
int dailyDifficulty(const CalendarDate& date);

// The day's room: the first room the maker makes with the date's digits as the seed
// (20270103) at the day's difficulty, so `--make-rooms FILE --count 1 --seed 20270103
// --difficulty 5` makes it too.
MadeRoom dailyRoom(const CalendarDate& date);

// The day's room as a one-room pack, proven; empty when the proof refused it.
std::string dailyRoomPack(const CalendarDate& date);
