// Dates by integer arithmetic alone, and the day's room made from one.
#include "puzzle/maker/DailyRoom.h"

#include <cstdio>

#include "puzzle/maker/MadePack.h"

namespace {

constexpr const char* weekdayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
constexpr int weekdayDifficulties[] = {1, 2, 3, 3, 4, 4, 5};

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 (negative before), by the civil calendar's 400-year eras.
long daysFromCivil(const CalendarDate& date) {
    int year = date.year - (date.month <= 2 ? 1 : 0);
    long era = (year >= 0 ? year : year - 399) / 400;
    long yearOfEra = year - era * 400;
    long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

uint64_t dateSeed(const CalendarDate& date) {
    return uint64_t(date.year) * 10000 + uint64_t(date.month) * 100 + uint64_t(date.day);
}

} // namespace

bool parseCalendarDate(const std::string& text, CalendarDate& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    auto number = [&](size_t at, size_t digits) {
        int value = 0;
        for (size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    CalendarDate read{number(0, 4), number(5, 2), number(8, 2)};
    if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1 ||
        read.day > daysInMonth(read.year, read.month))
        return false;
    date = read;
    return true;
}

std::string dateText(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int weekdayOf(const CalendarDate& date) {
    long days = daysFromCivil(date); // 1970-01-01 was a Thursday (3)
    return int(((days % 7) + 7 + 3) % 7);
}

int dailyDifficulty(const CalendarDate& date) {
    return weekdayDifficulties[weekdayOf(date)];
}

MadeRoom dailyRoom(const CalendarDate& date) {
    return makeRoom(dateSeed(date), dailyDifficulty(date), 0);
}

std::string dailyRoomPack(const CalendarDate& date) {
    MadeRoom room = dailyRoom(date);
    PackRoom proven = provenRoom(room, 1);
    if (!proven.playable) return "";
    std::string note = "the room of " + dateText(date) + " (" + weekdayNames[weekdayOf(date)] +
                       "): " + room.note + ", difficulty " + std::to_string(room.grade);
    return formatPackHeader("Room of " + dateText(date), {"the room maker"}) + "\n" +
           formatPackRoom(note, proven.board);
}
