// The room maker run from the command line: a pack to a file, the day's room to the screen.
#include "desktop/MakeRooms.h"

#include <cstdio>

#include "desktop/Launch.h"
#include "desktop/files/SafeSave.h"
#include "puzzle/maker/DailyRoom.h"
#include "puzzle/maker/MadePack.h"

// Runs two commands that were parsed beforehand. Each checks the parse error first, then makes its
// rooms, and gives its pack out only when the maker reports nothing wrong. Messages go to standard
// error, and launchGame returns the status as its own.
int makeRoomsFromCommand(const MakeRoomsCommand& command) {
    if (!command.error.empty()) {
        std::fprintf(stderr, "pentacove: %s\n%s", command.error.c_str(), makeRoomsUsage().c_str());
        return exitBadCommandLine;
    }
    MadePack pack = makeRoomPack(command.seed, command.difficulty, command.count);
    for (const std::string& fault : pack.faults)
        std::fprintf(stderr, "pentacove: %s: %s\n", command.file.c_str(), fault.c_str());
    // Every fault is printed before this stops, and the target file is still untouched, since
    // saving comes after.
    if (!pack.faults.empty()) return 1;
    SaveResult saved = saveFileSafely(command.file, pack.text);
    if (!saved.saved) {
        std::fprintf(stderr, "pentacove: %s\n", describeSaveFailure(command.file, saved).c_str());
        return 1;
    }
    std::fprintf(stderr, "pentacove: wrote %d rooms at difficulty %d to %s\n", command.count,
                 command.difficulty, command.file.c_str());
    return 0;
}

int printDailyMap(const DailyMapCommand& command) {
    if (!command.error.empty()) {
        std::fprintf(stderr, "pentacove: %s\n%s", command.error.c_str(), dailyMapUsage().c_str());
        return exitBadCommandLine;
    }
    std::string pack = dailyRoomPack(command.date);
    if (pack.empty()) {
        std::fprintf(stderr, "pentacove: the room of %s did not pass its proof\n",
                     dateText(command.date).c_str());
        return 1;
    }
    // Only the pack goes to standard output, so redirecting it gives a file with no messages mixed
    // in.
    std::fputs(pack.c_str(), stdout);
    return 0;
}
