// Throw-away run directories for tests and benchmarks.
#include "RunDirCopy.h"

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// Builds a temporary directory whose content folders are real but whose entries are symbolic
// links, so one can be deleted or replaced without touching its source. The class holds such a
// directory as the working directory and deletes it at the end. Links store the path as given, so
// runDir must be absolute.
std::string makeRunDirCopy(const std::string& runDir, const char* pattern) {
    // mkdtemp writes the final name into its argument, hence the writable copy with its
    // terminating zero.
    std::vector<char> name(pattern, pattern + strlen(pattern) + 1);
    std::string dir = mkdtemp(name.data());
    for (const char* part : {"graphics", "sounds", "music", "levels"}) {
        fs::create_directory(fs::path(dir) / part);
        fs::path source = fs::path(runDir) / part;
        if (!fs::exists(source)) continue;
        for (const auto& entry : fs::directory_iterator(source))
            fs::create_symlink(entry.path(), fs::path(dir) / part / entry.path().filename());
    }
    fs::path font = fs::path(runDir) / "font.ttf";
    if (fs::exists(font)) fs::create_symlink(font, fs::path(dir) / "font.ttf");
    return dir;
}

WorkingRunDirCopy::WorkingRunDirCopy(const std::string& runDir, const char* pattern)
    : dir(makeRunDirCopy(runDir, pattern)), previousDir(fs::current_path()) {
    fs::current_path(dir);
}

WorkingRunDirCopy::~WorkingRunDirCopy() {
    fs::current_path(previousDir);
    std::error_code ignored;
    // A test may have left it read-only.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Deletes the links themselves, not what they point to.
    fs::remove_all(dir, ignored);
}
