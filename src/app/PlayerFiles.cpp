// The player's file paths, and making their directories on the first save.
#include "app/PlayerFiles.h"

#include <sys/stat.h>

#include <cerrno>

namespace {
PlayerPaths paths;

// Makes missing parents first by calling itself on the path up to the last slash: for "/a/b/c"
// with only "/a" present, "/a/b" is made, then "/a/b/c".
bool makeDirectory(const std::string& directory) {
    if (directory.empty() || directory == "." || directory == "/") return true;
    struct stat info;
    if (stat(directory.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    size_t slash = directory.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeDirectory(directory.substr(0, slash)))
        return false;
    // Only the owner gets access. EEXIST counts as success because the directory may have appeared
    // since the stat, or the path may end in a slash, when the call above has just made it.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}
} // namespace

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
    return slash == std::string::npos || makeDirectory(file.substr(0, slash));
}
