// Where the player's own files live: settings, controls, window and best times.
#pragma once
#include <string>

// Run in place (the build), every file sits in the data directory, which is the working
// directory. Installed, settings, controls and the window go to the config directory
// ($XDG_CONFIG_HOME/pentacove) and best times to the data home ($XDG_DATA_HOME/pentacove).
struct PlayerPaths {
    bool runInPlace = true;
    std::string configDir = ".";
    std::string dataHomeDir = ".";
    std::string settingsFile = "./settings.dat";
};

// What the installed paths are made from: $XDG_CONFIG_HOME, $XDG_DATA_HOME and the home
// directory ($HOME, or the password database's when unset); an empty string when unset.
struct PathEnvironment {
    std::string xdgConfigHome;
    std::string xdgDataHome;
    std::string home;
};

// The paths for a run in place or an installed run; a non-empty `settingsOption` (--settings,
// already absolute) names the settings file. An XDG variable that is not an absolute path is
// ignored, as the XDG base directory rules say.
PlayerPaths resolvePlayerPaths(bool runInPlace, const PathEnvironment& environment,
                               const std::string& settingsOption);

const PlayerPaths& playerPaths();
void setPlayerPaths(const PlayerPaths& paths);

// A file of the config directory or of the data home, e.g. playerConfigFile("controls.cfg").
std::string playerConfigFile(const char* name);
std::string playerDataFile(const char* name);

// Creates the directory that will hold `file` (and its parents) with mode 0700 when missing,
// so that the first save can succeed. False when it cannot be created.
bool makeDirectoryFor(const std::string& file);
