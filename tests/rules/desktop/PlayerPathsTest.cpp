// Where the player's files go: beside the data when run in place, the XDG directories when
// installed, and --settings over either.
#include <gtest/gtest.h>

#include "desktop/files/PlayerFiles.h"

namespace {
// Checks where the player's files are placed, using environment values passed in as a struct, so
// the real environment plays no part. One resolver call per case yields the config directory, the
// data directory and the settings file, and all three are compared as exact strings.
TEST(PlayerPaths, InPlaceOrInstalled) {
    // The environment lists the XDG config directory, the XDG data directory and the home
    // directory. In place, all three are passed over in favour of ".". Installed, an empty or
    // relative XDG value falls back to .config and .local/share under home, and a home of "/" must
    // give "/.config" without a double slash.
    const struct {
        const char* name;
        bool runInPlace;
        PathEnvironment environment;
        const char* settingsOption;
        const char* configDir;
        const char* dataHomeDir;
        const char* settingsFile;
    } cases[] = {
        {"in place", true, {"/x/config", "/x/data", "/home/ann"}, "", ".", ".", "./settings.dat"},
        {"in place, --settings", true, {}, "/tmp/s.dat", ".", ".", "/tmp/s.dat"},
        {"XDG set",
         false,
         {"/x/config", "/x/data", "/home/ann"},
         "",
         "/x/config/pentacove",
         "/x/data/pentacove",
         "/x/config/pentacove/settings.dat"},
        {"XDG unset",
         false,
         {"", "", "/home/ann"},
         "",
         "/home/ann/.config/pentacove",
         "/home/ann/.local/share/pentacove",
         "/home/ann/.config/pentacove/settings.dat"},
        {"XDG relative is ignored",
         false,
         {"config", "data", "/home/ann"},
         "",
         "/home/ann/.config/pentacove",
         "/home/ann/.local/share/pentacove",
         "/home/ann/.config/pentacove/settings.dat"},
        {"home is /",
         false,
         {"", "", "/"},
         "",
         "/.config/pentacove",
         "/.local/share/pentacove",
         "/.config/pentacove/settings.dat"},
        {"installed, --settings",
         false,
         {"", "", "/home/ann"},
         "/srv/s.dat",
         "/home/ann/.config/pentacove",
         "/home/ann/.local/share/pentacove",
         "/srv/s.dat"},
    };
    for (const auto& c : cases) {
        PlayerPaths paths = resolvePlayerPaths(c.runInPlace, c.environment, c.settingsOption);
        EXPECT_EQ(paths.runInPlace, c.runInPlace) << c.name;
        EXPECT_EQ(paths.configDir, c.configDir) << c.name;
        EXPECT_EQ(paths.dataHomeDir, c.dataHomeDir) << c.name;
        // The --settings value is used as given and replaces only this path; in those cases the
        // two directories above keep their usual places.
        EXPECT_EQ(paths.settingsFile, c.settingsFile) << c.name;
    }
}
} // namespace
