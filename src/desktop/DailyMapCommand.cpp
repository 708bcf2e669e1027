// Reading --daily-map and its date.
#include "desktop/DailyMapCommand.h"

// Looks for the option anywhere on the line first, then accepts only two exact shapes; anything
// else that holds it comes back asked with error set, so launchGame never passes it on to the
// game's own options.
DailyMapCommand parseDailyMapCommand(int argc, const char* const argv[]) {
    DailyMapCommand command;
    const std::string joined = "--daily-map=";
    for (int i = 1; i < argc && !command.asked; ++i) {
        std::string word = argv[i];
        // rfind from position 0 matches only a prefix, so "--daily-maps" is not taken for the
        // option.
        command.asked = word == "--daily-map" || word.rfind(joined, 0) == 0;
    }
    if (!command.asked) return command;
    std::string first = argv[1];
    std::string value;
    if (argc == 2 && first.rfind(joined, 0) == 0) {
        // "--daily-map=2027-01-03" loses its 12 leading characters and leaves "2027-01-03".
        value = first.substr(joined.size());
    } else if (argc == 3 && first == "--daily-map") {
        value = argv[2];
    } else {
        command.error = "--daily-map takes one date and no other option";
        return command;
    }
    if (!parseCalendarDate(value, command.date))
        command.error = "--daily-map needs a real date as YYYY-MM-DD, not '" + value + "'";
    return command;
}

std::string dailyMapUsage() {
    return "Usage: pentacove --daily-map YYYY-MM-DD\n"
           "  prints the room of that day as a room pack (the same on every machine)\n";
}
