// The search for the game's data directory, as a pure function of what it is shown.
#include "desktop/files/DataDirectory.h"

namespace {
// Picks the data directory by building a list of candidate paths and asking the caller's holdsData
// about each in turn until one fits. It works on path text alone and leaves disk access to
// holdsData; the paths tried are kept for describeDataNotFound.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parentOf(const std::string& dir) {
    std::string path = withoutTrailingSlashes(dir);
    size_t slash = path.rfind('/');
    // A bare name has the current directory as parent; "/games" gives "/", and "/usr/games/" gives
    // "/usr".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

std::string installedDataDir(const std::string& executableDir) {
    std::string prefix = parentOf(executableDir);
    // A root prefix is dropped so that the result does not start with two slashes.
    return (prefix == "/" ? "" : prefix) + "/share/games/pentacove";
}

DataFound findDataDirectory(const DataSearch& search,
                            const std::function<bool(const std::string&)>& holdsData) {
    DataFound result;
    std::vector<std::string> places;
    if (!search.optionDir.empty())
        places = {search.optionDir};
    else if (!search.environmentDir.empty())
        places = {search.environmentDir};
    else if (!search.executableDir.empty())
        places = {search.executableDir, installedDataDir(search.executableDir)};
    for (const std::string& place : places) {
        result.tried.push_back(place);
        if (!holdsData(place)) continue;
        result.found = true;
        result.dir = place;
        // Slashes are trimmed on both sides so "/opt/game/" equals "/opt/game". A named place can
        // match too.
        result.runInPlace =
            withoutTrailingSlashes(place) == withoutTrailingSlashes(search.executableDir);
        break;
    }
    return result;
}

std::string describeDataNotFound(const DataFound& result) {
    std::string line = "cannot find the game's data (a directory holding levels/); tried:";
    for (size_t i = 0; i < result.tried.size(); ++i)
        line += (i ? ", " : " ") + result.tried[i];
    if (result.tried.empty()) line += " nothing";
    return line + "; name it with --data DIR";
}

std::string absoluteFrom(const std::string& workingDir, const std::string& path) {
    // An empty path stays empty, so an option not given still reads as not given.
    if (path.empty() || path[0] == '/') return path;
    std::string base = withoutTrailingSlashes(workingDir);
    return (base == "/" ? "" : base) + "/" + path;
}
