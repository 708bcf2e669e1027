// The player's file paths, and making their directories on the first save.
#include "desktop/files/PlayerFiles.h"

#include <sys/stat.h>

#include <cerrno>

namespace {
// Works out where the player's files live and makes missing directories for them.
// resolvePlayerPaths only computes a result; setPlayerPaths stores one here, and the config and
// data file lookups build on it. Until then the run-in-place defaults apply, so an installed run
// must set its paths before asking for a file.
PlayerPaths paths;

bool makeDirectory(const std::string& directory) {
    if (directory.empty() || directory == "." || directory == "/") return true;
    struct stat info;
    if (stat(directory.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    size_t slash = directory.rfind('/');
    // Parents come first because mkdir makes one level only: for "/a/b/c" with just "/a" there,
    // "/a/b" is made, then "/a/b/c".
    if (slash != std::string::npos && slash > 0 && !makeDirectory(directory.substr(0, slash)))
        return false;
    // EEXIST counts as success, since another process may make the directory after the stat above.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}
// $XDG_..._HOME/pentacove, or ~/<fallback>/pentacove when the variable is unset or relative.
std::string xdgDirectory(const std::string& variable, const std::string& home,
                         const char* fallback) {
    if (!variable.empty() && variable[0] == '/') return variable + "/pentacove";
    // A home of "/" is treated as empty, giving "/.config/pentacove" without a doubled slash.
    std::string base = home.empty() || home == "/" ? "" : home;
    return base + "/" + fallback + "/pentacove";
}
} // namespace

PlayerPaths resolvePlayerPaths(bool runInPlace, const PathEnvironment& environment,
                               const std::string& settingsOption) {
    PlayerPaths result;
    if (!runInPlace) {
        result.runInPlace = false;
        result.configDir = xdgDirectory(environment.xdgConfigHome, environment.home, ".config");
        result.dataHomeDir =
            xdgDirectory(environment.xdgDataHome, environment.home, ".local/share");
        result.settingsFile = result.configDir + "/settings.dat";
    }
    // Applied last so that it wins in both modes; configDir stays as it was.
    if (!settingsOption.empty()) result.settingsFile = settingsOption;
    return result;
}

const PlayerPaths& playerPaths() {
    return paths;
}
void setPlayerPaths(const PlayerPaths& newPaths) {
    paths = newPaths;
}

std::string playerConfigFile(const char* name) {
    return paths.configDir + "/" + name;
}
std::string playerDataFile(const char* name) {
    return paths.dataHomeDir + "/" + name;
}

bool makeDirectoryFor(const std::string& file) {
    size_t slash = file.rfind('/');
    // A bare name needs no directory, and "/x" yields an empty one, which makeDirectory accepts.
    return slash == std::string::npos || makeDirectory(file.substr(0, slash));
}
