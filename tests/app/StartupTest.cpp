// Start-up and shut-down of the whole game: the exact progress lines, the failure paths and
// where the settings file is written.
#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "app/GameMain.h"
#include "support/Harness.h"

namespace {
// Runs the whole game in a temporary directory and compares what it prints and the settings.dat it
// leaves behind. The expected output is joined from shared pieces in the order of the start-up
// steps, with startLines opening every run. Each run gets the pad script of quitInIntro, so a game
// that reaches the intro ends by itself. The directory has to be set up before runWholeGame, since
// the game reads and writes its settings there.
const char* const startLines = "SDL Succesfully initialized\n"
                               "Succesfully Set 320x240x16\n";
const char* const fontLines = "Succesfully initialized TTF\n"
                              "Succesfully Loaded font\n";
const char* const defaultSettings =
    "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=20\nStartScreenY=24\n";

// Button 9 in the intro quits (its first frame's pending event is taken and dropped).
ScriptedPad quitInIntro() {
    return ScriptedPad().tap(1, ButtonSelect);
}

TEST(Startup, NormalRunPrintsEveryStepAndWritesSettings) {
    TempRunDir dir;
    std::string output = runWholeGame(quitInIntro());
    EXPECT_EQ(output, std::string(startLines) + "Audio Succesfully initialised!\n" + fontLines +
                          "Start Main Switch\nMain Switch ended\n");
    EXPECT_EQ(dir.readFile("settings.dat"), defaultSettings);
}

TEST(Startup, WithoutAudioTheGameRunsSilentAndStillSavesSettings) {
    TempRunDir dir;
    // All values but MusicOn differ from the defaults, so a game that saved its defaults instead
    // of what it had read would be noticed.
    dir.writeFile("settings.dat",
                  "SoundOn=0\nMusicOn=1\nVolume=64\nStartScreenX=4\nStartScreenY=6\n");
    WholeGameOptions options;
    options.start.audioDriver = "no-such-audio-driver";
    std::string output = runWholeGame(quitInIntro(), options);
    std::string expectedStart = std::string(startLines) + "Failed to initialise sound!\n";
    // This has to stop the test on a mismatch: substr below throws if the output is shorter than
    // the expected start.
    ASSERT_EQ(output.substr(0, expectedStart.size()), expectedStart);
    std::string rest = output.substr(expectedStart.size());
    size_t errorEnd = rest.find('\n');
    // Without a line feed errorEnd would be npos, and npos + 1 wraps round to 0. The line it ends
    // follows the failure message and is skipped, not compared.
    ASSERT_NE(errorEnd, std::string::npos);
    EXPECT_EQ(rest.substr(errorEnd + 1),
              std::string(fontLines) + "Start Main Switch\nMain Switch ended\n");
    EXPECT_FALSE(gameContext.audioAvailable);
    EXPECT_EQ(dir.readFile("settings.dat"),
              "SoundOn=0\nMusicOn=1\nVolume=64\nStartScreenX=4\nStartScreenY=6\n");
}

struct FailureCase {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and reach the directory and options
    // only through their parameters.
    void (*arrange)(TempRunDir&, StartOptions&);
    const char* expectedTail; // after the start lines
    bool settingsWritten;
};

// A font failure comes after the audio line and still saves the settings; a missing pad stops the
// start before audio and saves nothing.
const FailureCase failureCases[] = {
    {"missing font", [](TempRunDir& dir, StartOptions&) { dir.removeContent("font.ttf"); },
     "Audio Succesfully initialised!\nSuccesfully initialized TTF\nFailed to Load font\n", true},
    {"font library fails", [](TempRunDir&, StartOptions& start) { start.fontLibraryFails = true; },
     "Audio Succesfully initialised!\nFailed to initialize TTF\n", true},
    {"no pad", [](TempRunDir&, StartOptions& start) { start.padMissing = true; },
     "Failed to open joystick(0)!\n", false},
    // The tests' own games start the same way but leave the settings file alone.
    {"settings not saved",
     [](TempRunDir&, StartOptions& start) { start.saveSettingsAtEnd = false; },
     "Audio Succesfully initialised!\nSuccesfully initialized TTF\nSuccesfully Loaded font\n"
     "Start Main Switch\nMain Switch ended\n",
     false},
};

TEST(Startup, FailuresSkipToTheirPlaceInTheShutDown) {
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so neither a removed font nor a settings file carries
        // over to the next.
        TempRunDir dir;
        WholeGameOptions options;
        c.arrange(dir, options.start);
        std::string output = runWholeGame(quitInIntro(), options);
        EXPECT_EQ(output, std::string(startLines) + c.expectedTail);
        EXPECT_EQ(dir.exists("settings.dat"), c.settingsWritten);
        if (c.settingsWritten) {
            EXPECT_EQ(dir.readFile("settings.dat"), defaultSettings);
        }
    }
}
} // namespace
