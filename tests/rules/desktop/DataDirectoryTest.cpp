// Finding the data directory: the order of the places, the prefix beside the executable, and
// the line that names every place tried.
#include <gtest/gtest.h>

#include <set>

#include "desktop/files/DataDirectory.h"

namespace {
// Checks how the data directory is chosen and how the choice is reported, without touching the
// disk: a set of path strings stands for the directories that hold data, and a lambda answers the
// search from it. The search result carries the directory, whether the game runs in place, and the
// places tried, which the not-found message then lists. The remaining tests cover the path
// arithmetic: the installed directory derived from the executable's, and relative paths joined to
// a starting directory.
TEST(DataDirectory, FirstPlaceThatHoldsTheDataInOrder) {
    // The three places are, in order, the --data option, the environment and the executable's
    // directory; an empty string means not given.
    const DataSearch everything{"/opt/mine", "/env/data", "/usr/games"};
    const DataSearch noneNamed{"", "", "/usr/games"};
    // A named --data is final: if it holds nothing the search ends there, even when later places
    // would do. Without names, the executable's directory comes before the installed one. In the
    // build case "/b/game/" still counts as in place beside "/b/game", so a trailing slash does
    // not matter to that comparison, though the result keeps it.
    const struct {
        const char* name;
        DataSearch search;
        std::set<std::string> holding;
        const char* dir; // nullptr: not found
        bool runInPlace;
        std::vector<std::string> tried;
    } cases[] = {
        {"--data wins",
         everything,
         {"/opt/mine", "/env/data", "/usr/games"},
         "/opt/mine",
         false,
         {"/opt/mine"}},
        {"a wrong --data is only tried",
         everything,
         {"/env/data", "/usr/games"},
         nullptr,
         false,
         {"/opt/mine"}},
        {"environment next",
         {"", "/env/data", "/usr/games"},
         {"/env/data"},
         "/env/data",
         false,
         {"/env/data"}},
        {"run in place",
         noneNamed,
         {"/usr/games", "/usr/share/games/pentacove"},
         "/usr/games",
         true,
         {"/usr/games"}},
        {"installed",
         noneNamed,
         {"/usr/share/games/pentacove"},
         "/usr/share/games/pentacove",
         false,
         {"/usr/games", "/usr/share/games/pentacove"}},
        {"--data naming the build is in place",
         {"/b/game/", "", "/b/game"},
         {"/b/game/"},
         "/b/game/",
         true,
         {"/b/game/"}},
        {"nowhere", noneNamed, {}, nullptr, false, {"/usr/games", "/usr/share/games/pentacove"}},
    };
    for (const auto& c : cases) {
        DataFound found = findDataDirectory(
            c.search, [&](const std::string& dir) { return c.holding.count(dir) > 0; });
        EXPECT_EQ(found.found, c.dir != nullptr) << c.name;
        // A failed search must leave dir empty; the conditional also avoids building a string from
        // a null pointer.
        EXPECT_EQ(found.dir, c.dir ? c.dir : "") << c.name;
        EXPECT_EQ(found.runInPlace, c.runInPlace) << c.name;
        // The list ends with the place that was chosen, so later places must not appear in it.
        EXPECT_EQ(found.tried, c.tried) << c.name;
    }
}

// The last part of the executable's directory is replaced by share/games/pentacove, whatever it is
// called: /opt/pc/bin gives /opt/pc/share/games/pentacove. A trailing slash makes no difference,
// and /games leaves an empty prefix, giving /share and not //share.
TEST(DataDirectory, InstalledDataSitsBesideTheMovedPrefix) {
    EXPECT_EQ(installedDataDir("/usr/games"), "/usr/share/games/pentacove");
    EXPECT_EQ(installedDataDir("/home/ann/.local/games/"),
              "/home/ann/.local/share/games/pentacove");
    EXPECT_EQ(installedDataDir("/opt/pc/bin"), "/opt/pc/share/games/pentacove");
    EXPECT_EQ(installedDataDir("/games"), "/share/games/pentacove");
}

TEST(DataDirectory, NotFoundNamesEveryPlaceAndTheOption) {
    DataFound found;
    found.tried = {"/usr/games", "/usr/share/games/pentacove"};
    EXPECT_EQ(describeDataNotFound(found),
              "cannot find the game's data (a directory holding levels/); tried: /usr/games, "
              "/usr/share/games/pentacove; name it with --data DIR");
}

// Paths are joined as text, so "../data" keeps its dots. A base ending in a slash gets no second
// one, an absolute path is returned unchanged, and an empty path stays empty and does not turn
// into the base directory.
TEST(DataDirectory, RelativePathsAreMadeAbsoluteAgainstTheStartingDirectory) {
    EXPECT_EQ(absoluteFrom("/home/ann", "data"), "/home/ann/data");
    EXPECT_EQ(absoluteFrom("/home/ann/", "../data"), "/home/ann/../data");
    EXPECT_EQ(absoluteFrom("/", "data"), "/data");
    EXPECT_EQ(absoluteFrom("/home/ann", "/srv/data"), "/srv/data");
    EXPECT_EQ(absoluteFrom("/home/ann", ""), "");
}
} // namespace
