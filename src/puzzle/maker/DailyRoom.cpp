// The day's room made from its date.
#include "puzzle/maker/DailyRoom.h"

#include "puzzle/maker/MadePack.h"

namespace {

// Turns a calendar date into one room and, if asked, a one-room pack: the date's digits become the
// seed and its weekday picks the difficulty.
constexpr const char* weekdayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
// Indexed by weekdayOf like the names above, so both tables must keep the same order, Monday at 0.
constexpr int weekdayDifficulties[] = {1, 2, 3, 3, 4, 4, 5};

// Year, month and day side by side in decimal: 2027, 1 and 3 give 20270000 + 100 + 3 = 20270103.
uint64_t dateSeed(const CalendarDate& date) {
    return uint64_t(date.year) * 10000 + uint64_t(date.month) * 100 + uint64_t(date.day);
}

} // namespace

int dailyDifficulty(const CalendarDate& date) {
    return weekdayDifficulties[weekdayOf(dayNumberOf(date))];
}

MadeRoom dailyRoom(const CalendarDate& date) {
    return makeRoom(dateSeed(date), dailyDifficulty(date), 0);
}

std::string dailyRoomPack(const CalendarDate& date) {
    MadeRoom room = dailyRoom(date);
    PackRoom proven = provenRoom(room, 1);
    if (!proven.playable) return "";
    std::string note = "the room of " + dateText(date) + " (" +
                       weekdayNames[weekdayOf(dayNumberOf(date))] + "): " + room.note +
                       ", difficulty " + std::to_string(room.grade);
    return formatPackHeader("Room of " + dateText(date), {"the room maker"}) + "\n" +
           formatPackRoom(note, proven.board);
}
