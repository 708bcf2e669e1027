// The desktop build's command line: its options as a plain struct, read with getopt_long.
#pragma once
#include <string>

enum class WindowMode { Default, Fullscreen, Windowed };

struct CommandLineOptions {
    WindowMode windowMode = WindowMode::Default;
    int scale = 0;            // 1 to 8; 0 = the largest whole scale that fits the desktop
    std::string dataDir;      // empty = search for it
    std::string settingsFile; // empty = the default place
    std::string replayFile;   // empty = the pad and keyboard play
    bool noPauseOnFocusLoss = false;
    bool writeControls = false;
    bool force = false;
    std::string roomsFile;      // --rooms: play this room pack instead of the 36 rooms
    std::string checkRoomsFile; // --check-rooms: prove this room pack and exit
    bool daily = false;         // --daily: play the room of the day
    std::string dailyDate;      // its date, YYYY-MM-DD (checked); empty: today's
};

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Fail };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    CommandLineOptions options;
    std::string error; // with Fail: the one line naming the bad option or value
};

// Reads argv[1..argc-1]. Later options win over earlier ones (--fullscreen --window gives a
// window). Can be called again: getopt's state is reset first.
CommandLine parseCommandLine(int argc, char* const argv[]);

// The usage text for --help and after a bad option.
std::string usageText();
// "pentacove 1.1.0"
std::string versionText();
