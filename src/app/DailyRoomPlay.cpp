// The room of the day: made by the room maker from the date, proven as every pack room is.
#include "app/DailyRoomPlay.h"

#include <cstdio>
#include <memory>

#include "app/GameContext.h"
#include "app/PageHooks.h"
#include "desktop/files/CalendarDate.h"
#include "desktop/files/DailyTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "platform/Clock.h"
#include "puzzle/RoomPack.h"
#include "puzzle/maker/DailyRoom.h"

// Puts a date's generated room in play through the shared game context and takes it out again.
// Opening fills in the pack, the two day numbers and the room number, which the other functions
// then rely on. A solve must be kept while the room is still open, because closing sets both days
// to -1.
int todayDayNumber() {
    return dayNumberOf(localDateAt(platformTime()));
}

bool openDailyRoom(int day, int openedOn) {
    std::string date = dateText(dateOfDayNumber(day));
    std::string text = dailyRoomPack(dateOfDayNumber(day));
    auto pack = std::make_shared<RoomPack>(parseRoomPack(text, "today's room " + date));
    // Tested before the context is touched, so a failure leaves what was in play as it was.
    if (pack->playableRooms() != 1) {
        std::fprintf(stderr, "pentacove: the room of %s could not be made\n", date.c_str());
        return false;
    }
    gameContext.roomPack = pack;
    gameContext.dailyDay = day;
    gameContext.dailyOpenedOn = openedOn;
    gameContext.roomNumber = pack->rooms.front().number;
    return true;
}

// A pack from the start options fills roomPack as well; the day number tells the two apart.
bool dailyInPlay() {
    return gameContext.dailyDay >= 0 && gameContext.roomPack != nullptr;
}

void closeDailyRoom() {
    gameContext.roomPack.reset();
    gameContext.dailyDay = gameContext.dailyOpenedOn = -1;
    gameContext.roomNumber = 0;
}

void keepDailyTime(int seconds, bool hinted) {
    DailySolve solve{gameContext.dailyDay, gameContext.dailyOpenedOn, seconds, hinted};
    // A reference to the stored lastDaily, not a second copy.
    const DailyResult& result = gameContext.lastDaily =
        keepDailySolve(playerDataFile("daily.txt"), solve);
    gameContext.lastSolve = {
        gameContext.roomNumber, storableTime(seconds), hinted, {result.newBest, result.best}};
    std::fprintf(stderr, "%s\n", result.line.c_str());
    tellPageDailyResult(result.line.c_str());
}
