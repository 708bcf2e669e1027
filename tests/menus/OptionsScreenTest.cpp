// Options: the two switches, the music they stop and start, the volume line, the saved file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AudioIds.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "menus/OptionsLines.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Reads from the current directory; a missing file gives an empty string, which fails the
// comparison instead of stopping the test.
std::string settingsFile() {
    std::ifstream in("settings.dat");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a game of its own, but the cases inside one test share it, so the loops reset
// what they depend on.
class OptionsScreen : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(OptionsScreen, SwitchesFollowTheCursor) {
    const struct {
        const char* name;
        std::vector<int> presses;
        bool soundOn, musicOn;
        bool musicPlays;
        std::vector<int> sounds;
    } cases[] = {
        {"sound off", {ButtonStart}, false, true, true, {SoundSelect}},
        {"sound off and on", {ButtonA, ButtonY}, true, true, true, {SoundSelect, SoundSelect}},
        {"music off", {ButtonDown, ButtonStickClick}, true, false, false, {SoundMenu, SoundSelect}},
        {"music off and on",
         {ButtonDown, ButtonStart, ButtonStart},
         true,
         true,
         true,
         {SoundMenu, SoundSelect, SoundSelect}},
        {"down twice stays on music",
         {ButtonDown, ButtonDown, ButtonStart},
         true,
         false,
         false,
         {SoundMenu, SoundSelect}},
        {"up from sound", {ButtonUp, ButtonStart}, false, true, true, {SoundSelect}},
        {"back up to sound",
         {ButtonDown, ButtonUp, ButtonStart},
         false,
         true,
         true,
         {SoundMenu, SoundMenu, SoundSelect}},
    };
    for (const auto& c : cases) {
        // The case before may have left a switch off or the music stopped, so both are set up
        // again; -1 loops the music so that it cannot run out by itself.
        gameContext.soundOn = gameContext.musicOn = true;
        Mix_PlayMusic(gameContext.music[0], -1);
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.presses);
        pad.tap(frame, ButtonSelect);
        runScreen(game, Options, runOptionsScreen, pad);
        EXPECT_EQ(gameContext.soundOn, c.soundOn) << c.name;
        EXPECT_EQ(gameContext.musicOn, c.musicOn) << c.name;
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.musicPlays) << c.name;
        // A press that cannot move the cursor asks for no sound: "down twice" has three presses
        // but two sounds. These are requests, not what is heard, so switching sound off still
        // lists SoundSelect.
        EXPECT_EQ(requestedSounds(), c.sounds) << c.name;
        EXPECT_EQ(gameContext.gameState, Title) << c.name;
    }
}

// The select sound follows the new setting: heard when switching sound on, not when off.
TEST_F(OptionsScreen, SelectSoundIsHeardOnlyWithSoundSwitchedOn) {
    for (bool soundOnBefore : {true, false}) {
        gameContext.soundOn = soundOnBefore;
        // Halts every channel, so that a sound left over from an earlier run is not counted below.
        Mix_HaltChannel(-1);
        runScreen(game, Options, runOptionsScreen,
                  ScriptedPad().tap(2, ButtonStart).tap(3, ButtonSelect));
        // With -1 this counts the channels playing: exactly one after switching on, none after
        // switching off.
        EXPECT_EQ(Mix_Playing(-1), soundOnBefore ? 0 : 1) << "sound was on: " << soundOnBefore;
        EXPECT_NE(gameContext.soundOn, soundOnBefore);
    }
}

TEST_F(OptionsScreen, EveryWayOutWritesTheSettings) {
    for (int button : {ButtonSelect, ButtonB, ButtonX}) {
        // Without the removal, the file written by the previous button would satisfy the check
        // even if this one wrote nothing.
        std::filesystem::remove("settings.dat");
        runScreen(game, Options, runOptionsScreen, ScriptedPad().tap(2, button));
        EXPECT_EQ(gameContext.gameState, Title);
        EXPECT_EQ(settingsFile(),
                  "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=20\nStartScreenY=24\n")
            << button;
    }
    // Start switches sound off, Down and Start switch music off, and two volume steps take 128 to
    // 112. Leaving with B must save all three changes.
    ScriptedPad pad;
    pad.tap(2, ButtonStart)
        .tap(4, ButtonDown)
        .tap(6, ButtonStart)
        .tap(8, ButtonVolumeDown)
        .tap(10, ButtonVolumeDown)
        .tap(12, ButtonB);
    runScreen(game, Options, runOptionsScreen, pad);
    EXPECT_EQ(settingsFile(),
              "SoundOn=0\nMusicOn=0\nVolume=112\nStartScreenX=20\nStartScreenY=24\n");
}

// The volume line is checked where it is drawn, against the text it should read.
TEST_F(OptionsScreen, VolumeLineFollowsTheButtonsInPercent) {
    // The percentage is cut, not rounded: 120 of 128 is 93.75 and reads 93%, 8 of 128 is 6.25 and
    // reads 6%.
    const struct {
        int32_t volume;
        const char* line;
    } cases[] = {{128, "VOLUME: 100%"},
                 {120, "VOLUME: 93%"},
                 {64, "VOLUME: 50%"},
                 {8, "VOLUME: 6%"},
                 {0, "VOLUME: 0%"}};
    for (auto c : cases) {
        // Starts one step above the wanted value, so that a single press of 17 lands on it: 128
        // goes to 120.
        gameContext.volume = c.volume + 8;
        if (c.volume == 128) gameContext.volume = 128; // 16 below changes nothing then
        int button = c.volume == 128 ? 16 : 17;
        // Stays -1 if frame 3 is never shown, so a comparison that did not run cannot pass as 0
        // wrong pixels.
        int wrong = -1;
        watchFrames([&](int frame) {
            // The same frame as the volume press, so the line has to show the new value at once.
            if (frame != 3) return;
            SDL_Surface* reference = referenceSurface("graphics/paper.png");
            drawText(reference, gameContext.font, c.line, int32_t(strlen(c.line)), 125, 80, 0,
                     colorBlack);
            // Only the area of the volume line is compared, because the reference holds just the
            // paper and this one text, without the switches or the cursor.
            wrong = differingPixels(reference, {125, 80, 195, 18});
            SDL_FreeSurface(reference);
        });
        runScreen(game, Options, runOptionsScreen,
                  ScriptedPad().tap(3, button).tap(5, ButtonSelect));
        EXPECT_EQ(volumeLine(gameContext.volume), c.line);
        EXPECT_EQ(wrong, 0) << c.line;
    }
}

TEST_F(OptionsScreen, CursorNeverReachesTheVolumeLine) {
    // The two switches put the cursor at y 42 and 62. In the last row one Up after three Downs is
    // back at 42, so the surplus Downs are not counted in secret.
    const struct {
        std::vector<int> moves;
        int y;
    } cases[] = {{{}, 42},
                 {{ButtonDown}, 62},
                 {{ButtonDown, ButtonDown}, 62},
                 {{ButtonDown, ButtonDown, ButtonDown, ButtonUp}, 42}};
    for (const auto& c : cases)
        EXPECT_TRUE(cursorAtAfter(game, Options, runOptionsScreen, c.moves,
                                  "graphics/optionsselect.png", 100, c.y))
            << c.moves.size() << " moves";
}

} // namespace
