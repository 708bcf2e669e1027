// Every player file the game reads and later rewrites: one that is there but cannot be read is
// said once on standard error and never saved over, while the game goes on with its defaults.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "app/Settings.h"
#include "desktop/files/ControlsFile.h"
#include "desktop/files/DesktopConfig.h"
#include "desktop/files/PlayerFiles.h"
#include "platform/RegularFile.h"
#include "support/Harness.h"

namespace {
struct PlayerFileCase {
    const char* name;
    const char* text; // what the player had
    std::function<void(const std::string&)> read, save;
};

const PlayerFileCase playerFileCases[] = {
    // The game reads it at start-up and saves it at its shut-down, printing what it always does.
    {"settings.dat", "SoundOn=0\nMusicOn=0\nVolume=64\nStartScreenX=20\nStartScreenY=24\n",
     [](auto&) {
         std::string output = runWholeGame(ScriptedPad().tap(1, ButtonSelect));
         EXPECT_EQ(output, "SDL Succesfully initialized\nSuccesfully Set 320x240x16\n"
                           "Audio Succesfully initialised!\nSuccesfully initialized TTF\n"
                           "Succesfully Loaded font\nStart Main Switch\nMain Switch ended\n");
     },
     [](auto&) { saveSettings(); }},
    {"controls.cfg", "A = k\n", [](auto& path) { setLiveControls(loadControls(path)); },
     [](auto& path) { writeControlsFile(path, true); }},
    {"desktop.cfg", "scale = 2\nfullscreen = yes\n",
     [](auto& path) {
         DesktopConfig config;
         EXPECT_TRUE(loadDesktopConfig(path, config)); // there: not a first run
         EXPECT_EQ(config.scale, 0);
     },
     [](auto& path) {
         saveDesktopConfig(path, DesktopConfig{3, false});
     }},
};

TEST(UnreadablePlayerFiles, AreLeftAsTheyAreWithOneLine) {
    for (int error : {EACCES, EIO}) {
        for (const PlayerFileCase& c : playerFileCases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(error));
            TempRunDir dir;
            std::string path = playerConfigFile(c.name);
            dir.writeFile(c.name, c.text);
            forceReadFailure(error);
            testing::internal::CaptureStderr();
            c.read(path);
            forceReadFailure(0); // the save finds the file readable again: it was not read
            c.save(path);
            c.save(path);
            std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(dir.readFile(c.name), c.text);
            EXPECT_EQ(said, "pentacove: cannot read " + path + " (" + strerror(error) +
                                "); the game goes on without it and leaves the file as it is\n");
        }
    }
    setLiveControls(defaultControls());
}

// A read that works again lets the saves through: the file is the player's again.
TEST(UnreadablePlayerFiles, AReadThatWorksAgainLetsTheSaveThrough) {
    TempRunDir dir;
    std::string path = playerConfigFile("desktop.cfg");
    dir.writeFile("desktop.cfg", "scale = 2\n");
    DesktopConfig config;
    forceReadFailure(EIO);
    testing::internal::CaptureStderr();
    loadDesktopConfig(path, config);
    forceReadFailure(0);
    loadDesktopConfig(path, config);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(config.scale, 2);
    EXPECT_TRUE(saveDesktopConfig(path, DesktopConfig{3, false}));
    EXPECT_NE(dir.readFile("desktop.cfg").find("scale = 3"), std::string::npos);
}
} // namespace
