// The room of the day: dates read and counted in integers, the same room for a date on every
// machine (digests pinned, so the 32-bit ARM run checks them too), harder as the week goes on.
#include "puzzle/maker/DailyRoom.h"

#include <gtest/gtest.h>

#include "puzzle/RoomPack.h"

namespace {

uint64_t digestOf(const std::string& text) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

CalendarDate dateOf(const char* text) {
    CalendarDate date;
    EXPECT_TRUE(parseCalendarDate(text, date)) << text;
    return date;
}

TEST(DailyRoom, ReadsOnlyRealDatesWrittenInFull) {
    for (const char* good : {"2027-01-03", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31"})
        dateOf(good);
    for (const char* bad : {"2027-02-29", "1900-02-29", "2027-13-01", "2027-00-10", "2027-01-32",
                            "2027-04-31", "0000-01-01", "2027-1-03", "2027-01-3", "2027/01/03",
                            " 2027-01-03", "2027-01-03x", "abcd-01-01", ""}) {
        CalendarDate date;
        EXPECT_FALSE(parseCalendarDate(bad, date)) << bad;
    }
    EXPECT_EQ(dateText(dateOf("0042-03-09")), "0042-03-09");
}

TEST(DailyRoom, CountsWeekdaysAndTheirDifficulty) {
    struct Case {
        const char* date;
        int weekday; // 0 Monday
    };
    const Case cases[] = {{"2027-01-03", 6}, {"2027-01-04", 0}, {"2000-02-29", 1},
                          {"1970-01-01", 3}, {"1969-12-31", 2}, {"2024-12-31", 1},
                          {"0001-01-01", 0}, {"9999-12-31", 4}, {"2026-12-28", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(weekdayOf(dayNumberOf(dateOf(c.date))), c.weekday) << c.date;
    const int difficulties[] = {1, 2, 3, 3, 4, 4, 5};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(dailyDifficulty(CalendarDate{2027, 1, 4 + day}), difficulties[day]);
}

// The same map for each date, pinned: another machine, word size or build that made another
// room would fail here.
TEST(DailyRoom, EachDatesRoomIsTheSameEverywhere) {
    struct Case {
        const char* date;
        uint64_t digest;
    };
    const Case cases[] = {{"2027-01-03", 10968312669058001808ULL},
                          {"2027-01-04", 11451285431538117906ULL},
                          {"2027-01-07", 7514361934907239485ULL},
                          {"2027-02-28", 16455902341484801268ULL},
                          {"2028-02-29", 1276398614942888343ULL}};
    for (const Case& c : cases) {
        std::string pack = dailyRoomPack(dateOf(c.date));
        EXPECT_EQ(pack, dailyRoomPack(dateOf(c.date)));
        EXPECT_EQ(digestOf(pack), c.digest) << c.date << "\n" << pack;
        RoomPack read = parseRoomPack(pack, c.date);
        ASSERT_EQ(read.rooms.size(), 1u) << c.date;
        EXPECT_TRUE(read.rooms[0].playable) << c.date << ": " << read.rooms[0].reason;
    }
    EXPECT_NE(dailyRoomPack(dateOf("2027-01-10")), dailyRoomPack(dateOf("2027-01-03")));
}

// Over four weeks the mean effort rises from Monday to Sunday with the difficulty.
TEST(DailyRoom, TheWeekGetsHarder) {
    int effort[5] = {}, days[5] = {};
    for (int day = 4; day < 4 + 28; ++day) {
        CalendarDate date{2027, 1, day};
        int difficulty = dailyDifficulty(date);
        effort[difficulty - 1] += dailyRoom(date).effort.bits256;
        ++days[difficulty - 1];
    }
    for (int difficulty = 2; difficulty <= 5; ++difficulty)
        EXPECT_GT(effort[difficulty - 1] / days[difficulty - 1],
                  effort[difficulty - 2] / days[difficulty - 2])
            << "difficulty " << difficulty;
}

} // namespace
