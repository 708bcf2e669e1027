// Reading the command line into CommandLineOptions, and the texts of --help and --version.
#include "desktop/files/CommandLine.h"

#include <getopt.h>

#include <cstring>

#include "desktop/files/CalendarDate.h"

#ifndef PENTACOVE_VERSION
#error "the build passes PENTACOVE_VERSION (the project's version)"
#endif

namespace {
// Ids without a short letter start at 256, above any char, so they cannot clash with 'h' or with
// the '?' and ':' that getopt_long returns for errors.
enum OptionId {
    Help = 'h',
    Version = 256,
    Fullscreen,
    Window,
    Scale,
    Data,
    Settings,
    Replay,
    NoPauseOnFocusLoss,
    WriteControls,
    Force,
    Rooms,
    CheckRooms,
    Daily
};

// With a null flag, getopt_long returns the id in the last column, which applyOption switches on.
// A new option needs its id, its row here and its case there. A required argument takes the next
// word whatever it looks like, while an optional one is found by getopt only after '='.
const option longOptions[] = {
    {"help", no_argument, nullptr, Help},
    {"version", no_argument, nullptr, Version},
    {"fullscreen", no_argument, nullptr, Fullscreen},
    {"window", no_argument, nullptr, Window},
    {"scale", required_argument, nullptr, Scale},
    {"data", required_argument, nullptr, Data},
    {"settings", required_argument, nullptr, Settings},
    {"replay", required_argument, nullptr, Replay},
    {"no-pause-on-focus-loss", no_argument, nullptr, NoPauseOnFocusLoss},
    {"write-controls", no_argument, nullptr, WriteControls},
    {"force", no_argument, nullptr, Force},
    {"rooms", required_argument, nullptr, Rooms},
    {"check-rooms", required_argument, nullptr, CheckRooms},
    {"daily", optional_argument, nullptr, Daily},
    {nullptr, 0, nullptr, 0},
};

// A whole number from 1 to 8 and nothing else ("3", not "3x", "03" is fine, "+3" is not).
bool readScale(const char* text, int& scale) {
    // The length limit also keeps the sum below from overflowing: "008" reads as 8, while "0008"
    // is refused before its digits are looked at.
    if (!*text || strlen(text) > 3) return false;
    int value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + (*c - '0');
    }
    if (value < 1 || value > 8) return false;
    // Set only once the whole text has passed, so a bad value never reaches the options.
    scale = value;
    return true;
}

// The option as the player typed it, for the error line.
std::string typedOption(char* const argv[], int index, int shortOption) {
    // The index is that of the whole argument, which may hold several short letters: for "-hx" the
    // letter comes from shortOption and gives "-x". A long option is cut at '=', so "--bogus=3" is
    // named as "--bogus".
    std::string typed = argv[index];
    if (typed.compare(0, 2, "--") != 0) return std::string("-") + char(shortOption);
    size_t equals = typed.find('=');
    return equals == std::string::npos ? typed : typed.substr(0, equals);
}

// The line for an option given a value it cannot take.
std::string badValue(int id, const std::string& option, const std::string& value) {
    if (id == Scale) return "--scale takes a whole number from 1 to 8, not '" + value + "'";
    if (id == Daily) return "--daily takes a date as YYYY-MM-DD, not '" + value + "'";
    // The remaining options that can fail all go through setPath, whose one reason to refuse is an
    // empty value.
    return "option '" + option + "' needs a value that is not empty";
}

// Starts from a fresh CommandLine, so options already applied before the error are not handed on.
CommandLine failed(const std::string& error) {
    CommandLine result;
    result.action = CommandLineAction::Fail;
    result.error = error;
    return result;
}

// A path given empty would read as no path at all (the game would run from elsewhere).
bool setPath(const char* value, std::string& path) {
    path = value;
    return !path.empty();
}

// Applies one recognised option; false for a bad value.
bool applyOption(int id, const char* value, CommandLine& line) {
    // The options are changed in place, in the order given, which is what makes a later one win
    // over an earlier one.
    CommandLineOptions& o = line.options;
    switch (id) {
    case Help:
        line.action = CommandLineAction::ShowHelp;
        break;
    case Version:
        // Help wins over version in either order: "--help --version" stays at help, and "--version
        // --help" ends there. Parsing goes on after both, so a bad option later in the line still
        // fails.
        if (line.action != CommandLineAction::ShowHelp)
            line.action = CommandLineAction::ShowVersion;
        break;
    case Fullscreen:
        o.windowMode = WindowMode::Fullscreen;
        break;
    case Window:
        o.windowMode = WindowMode::Windowed;
        break;
    case Scale:
        return readScale(value, o.scale);
    case Data:
        return setPath(value, o.dataDir);
    case Settings:
        return setPath(value, o.settingsFile);
    case Replay:
        return setPath(value, o.replayFile);
    case NoPauseOnFocusLoss:
        o.noPauseOnFocusLoss = true;
        break;
    case WriteControls:
        o.writeControls = true;
        break;
    case Force:
        o.force = true;
        break;
    case Rooms:
        return setPath(value, o.roomsFile);
    case CheckRooms:
        return setPath(value, o.checkRoomsFile);
    case Daily: {
        o.daily = true;
        CalendarDate date;
        // A null value means a bare --daily, kept as an empty date for today. "--daily=" passes an
        // empty text instead, which is not null and so fails the date check.
        o.dailyDate = value ? value : "";
        // The parsed date is thrown away; the call serves only as the check, and the options keep
        // the text.
        return !value || parseCalendarDate(value, date);
    }
    }
    return true;
}
} // namespace

CommandLine parseCommandLine(int argc, char* const argv[]) {
    CommandLine line;
    optind = 0; // glibc: a full reset, so that a second call reads from the start
    opterr = 0; // the messages are ours
    // '+': stop at the first argument that is not an option; ':': a missing value reads as ':'.
    for (;;) {
        // getopt_long moves optind past the argument it reads, so the position is noted first for
        // the error lines. On the first round optind is still the 0 set above, and reading starts
        // at argv[1].
        int before = optind == 0 ? 1 : optind;
        int id = getopt_long(argc, argv, "+:h", longOptions, nullptr);
        if (id == -1) break;
        if (id == '?') return failed("unknown option '" + typedOption(argv, before, optopt) + "'");
        // "--daily 2027-01-03" as well as "--daily=2027-01-03": a date-like word after it.
        if (id == Daily && !optarg && optind < argc && argv[optind][0] >= '0' &&
            argv[optind][0] <= '9')
            optarg = argv[optind++];
        if (id == ':')
            return failed("option '" + typedOption(argv, before, optopt) + "' needs a value");
        // No short letter is needed for the error line, since the options that can have a bad
        // value are all long ones.
        if (!applyOption(id, optarg, line))
            return failed(badValue(id, typedOption(argv, before, 0), optarg ? optarg : ""));
    }
    // Parsing stops at the first word that is not an option, or after "--"; the game takes no such
    // words, so the first one left over is an error.
    if (optind < argc) return failed("unexpected argument '" + std::string(argv[optind]) + "'");
    return line;
}

std::string usageText() {
    return "Usage: pentacove [OPTION]...\n"
           "Pentacove, a block-packing puzzle game in 36 rooms.\n"
           "\n"
           "  --fullscreen              start in fullscreen\n"
           "  --window                  start in a window (the default)\n"
           "  --scale N                 scale the window N times, N a whole number from 1 to 8\n"
           "                            (default: the largest scale that fits the desktop)\n"
           "  --data DIR                read the game's data from DIR\n"
           "  --settings FILE           keep the settings in FILE\n"
           "                            (default: $XDG_CONFIG_HOME/pentacove/settings.dat)\n"
           "  --replay FILE             play the recorded input of FILE instead of the pad\n"
           "  --no-pause-on-focus-loss  do not pause when the window loses focus\n"
           "  --write-controls          write the current controls to controls.cfg in the\n"
           "                            config directory and exit\n"
           "  --force                   with --write-controls: overwrite an existing one\n"
           "  --rooms FILE              play the rooms of the room pack FILE\n"
           "  --check-rooms FILE        prove every room of the room pack FILE and exit\n"
           "                            (status 0: all playable, 1: some, 2: none)\n"
           "  --make-rooms FILE --count N --seed S --difficulty D\n"
           "                            write a room pack of N made rooms (1 to 36), each\n"
           "                            proven, from the seed S at difficulty D (1 to 5)\n"
           "  --daily-map YYYY-MM-DD    print that day's room as a room pack and exit\n"
           "  --daily [YYYY-MM-DD]      play today's room (or that day's room)\n"
           "  -h, --help                show this help and exit\n"
           "  --version                 show the version and exit\n";
}

std::string versionText() {
    // The std::string comes first because two string literals cannot be joined with +.
    return std::string("pentacove ") + PENTACOVE_VERSION + "\n";
}
