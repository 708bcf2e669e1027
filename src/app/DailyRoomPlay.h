// The room of the day in play: made from its date, played in the puzzle room as a one-room
// pack, its time kept in the day's record, and the way back to the title.
#pragma once
#include <string>

// The local day number now, from the game's clock.
int todayDayNumber();

// Makes and proves the room of `day` and puts it in play (roomNumber 1, a one-room pack), noting
// the day it was opened on. False, with one line on standard error, when it cannot be made.
bool openDailyRoom(int day, int openedOn);

// True while the room of the day is played.
bool dailyInPlay();

// Back to the 36 rooms.
void closeDailyRoom();

// Keeps the solve in daily.txt, says the result line on standard error, and keeps the result
// for the stage clear.
void keepDailyTime(int seconds, bool hinted);
