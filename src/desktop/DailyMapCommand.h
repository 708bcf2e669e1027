// The room of the day's map on the command line: --daily-map YYYY-MM-DD.
#pragma once

#include <string>

#include "puzzle/maker/DailyRoom.h"

struct DailyMapCommand {
    bool asked = false; // --daily-map is on the line
    CalendarDate date;
    std::string error; // the one line naming what is wrong; empty when the date is good
};

// Reads argv[1..argc-1] when it holds --daily-map: then it must be the one option, with a real
// date ("--daily-map 2027-01-03" or "--daily-map=2027-01-03").
DailyMapCommand parseDailyMapCommand(int argc, const char* const argv[]);

std::string dailyMapUsage();
