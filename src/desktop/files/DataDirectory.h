// Where the game's data directory (graphics/, sounds/, music/, levels/, font.ttf) is found.
#pragma once
#include <functional>
#include <string>
#include <vector>

// What the search looks at: --data, PENTACOVE_DATA (empty when unset) and the directory of
// the executable itself.
struct DataSearch {
    std::string optionDir;
    std::string environmentDir;
    std::string executableDir;
};

struct DataFound {
    bool found = false;
    std::string dir;
    bool runInPlace = false; // the data is the executable's own directory (the build)
    std::vector<std::string> tried;
};

// The first place that holds the data, in this order: --data, PENTACOVE_DATA, the
// executable's directory, the installed data directory beside it. A place the player named
// (--data, then PENTACOVE_DATA) is the only one tried: a wrong name is an error, not a
// reason to quietly take other data.
DataFound findDataDirectory(const DataSearch& search,
                            const std::function<bool(const std::string&)>& holdsData);

// <prefix>/share/games/pentacove for an executable in <prefix>/games (or any other directory
// of <prefix>), so that a moved prefix still finds its data.
std::string installedDataDir(const std::string& executableDir);

// The one line for standard error when the data is found nowhere.
std::string describeDataNotFound(const DataFound& result);

// `path` made absolute against `workingDir` (a path given before the game changes directory).
std::string absoluteFrom(const std::string& workingDir, const std::string& path);
