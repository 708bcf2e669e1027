// The room of the day: one made room for each calendar date, from the date alone, harder as
// the week goes on (Monday easiest, Sunday hardest).
#pragma once

#include <string>

#include "desktop/files/CalendarDate.h"
#include "puzzle/maker/RoomMaker.h"

// The difficulty of the day's room: Monday 1, Tuesday 2, Wednesday and Thursday 3, Friday and
// Saturday 4, Sunday 5.
int dailyDifficulty(const CalendarDate& date);

// The day's room: the first room the maker makes with the date's digits as the seed
// (20270103) at the day's difficulty, so `--make-rooms FILE --count 1 --seed 20270103
// --difficulty 5` makes it too.
MadeRoom dailyRoom(const CalendarDate& date);

// The day's room as a one-room pack, proven; empty when the proof refused it.
std::string dailyRoomPack(const CalendarDate& date);
