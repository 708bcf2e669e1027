// Day numbers from the civil calendar and back (Howard Hinnant's days-from-civil), date text.
#include "desktop/files/CalendarDate.h"

#include <cstdio>

namespace {
bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must already be 1 to 12.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : days[month - 1];
}
} // namespace

// Years are counted from March, so the leap day falls at a year's end and January and February
// belong to the year before. 1970-01-01 gives year 1969, era 4, yearOfEra 369, dayOfYear 306,
// dayOfEra 135080, and 584388 + 135080 - 719468 = 0.
int dayNumberOf(const CalendarDate& date) {
    int year = date.month <= 2 ? date.year - 1 : date.year;
    // Division truncates towards zero, so a negative year is shifted first to round down: -1 is in
    // era -1, with yearOfEra 399.
    int era = (year >= 0 ? year : year - 399) / 400;
    int yearOfEra = year - era * 400;
    int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfDayNumber(int dayNumber) {
    int z = dayNumber + 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int dayOfEra = z - era * 146097;
    int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int monthIndex = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    date.month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

int weekdayOf(int dayNumber) {
    // 1970-01-01 was a Thursday (3 counting from Monday).
    int weekday = (dayNumber + 3) % 7;
    // The remainder keeps the sign of a negative day: day -4 gives -1, which becomes 6, a Sunday.
    return weekday < 0 ? weekday + 7 : weekday;
}

bool parseCalendarDate(const std::string& text, CalendarDate& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
    // Digits are proven above, so stoi cannot throw; the month test below must precede
    // daysInMonth.
    CalendarDate read{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                      std::stoi(text.substr(8, 2))};
    if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1 ||
        read.day > daysInMonth(read.year, read.month))
        return false;
    // Written only on success, so a refused text leaves the caller's date as it was.
    date = read;
    return true;
}

std::string dateText(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

CalendarDate localDateAt(time_t seconds) {
    struct tm local {};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
