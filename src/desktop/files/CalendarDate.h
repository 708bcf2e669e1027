// Calendar dates for the room of the day: "YYYY-MM-DD" both ways, day numbers and weekdays by
// integer arithmetic only, so that every machine counts the same days.
#pragma once
#include <ctime>
#include <string>

struct CalendarDate {
    int year = 1970, month = 1, day = 1;
};

// Days since 1970-01-01 in the Gregorian calendar (negative before), and back.
int dayNumberOf(const CalendarDate& date);
CalendarDate dateOfDayNumber(int dayNumber);

// 0 for Monday up to 6 for Sunday.
int weekdayOf(int dayNumber);

// Exactly "YYYY-MM-DD" with a day that exists, years 1 to 9999; false for anything else.
bool parseCalendarDate(const std::string& text, CalendarDate& date);
std::string dateText(const CalendarDate& date);

// The player's local date at the wall-clock second `seconds`.
CalendarDate localDateAt(time_t seconds);
