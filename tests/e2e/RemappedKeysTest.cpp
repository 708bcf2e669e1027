// The recorded road from the intro into room 1 played on the keyboard with a remapped control
// set: every press of the replay becomes a press of the key the player's controls.cfg gives
// its button, and the game must run exactly as the replay does through the scripted pad, up
// to the stage clear of room 1.
#include <gtest/gtest.h>

#include <map>

#include "app/GameContext.h"
#include "desktop/files/ControlsFile.h"
#include "platform/input/ReplayFile.h"
#include "support/Harness.h"

namespace {
const char* const remapped = "Up = i\nDown = k\nLeft = j\nRight = l\n"
                             "UpLeft = u\nUpRight = o\nDownLeft = m\nDownRight = .\n"
                             "A = f\nB = d\nX = e\nY = r\nStart = g\nSelect = t\nL = 1\nR = 2\n"
                             "StickClick = v\nVolumeUp = 9\nVolumeDown = 8\n";

SDLKey firstKeyOf(int button) {
    for (const KeyBinding& binding : liveControls().keys)
        if (binding.button == button) return binding.key;
    return SDLK_UNKNOWN;
}

struct RoadRun {
    std::string output;
    int stageClearFrame = -1;
    int room = 0;
};

// Plays until the first stage clear shows, then ends the game there.
RoadRun playToStageClear(const ScriptedPad& pad, const std::function<void(int)>& beforeNext) {
    RoadRun run;
    WholeGameOptions options;
    options.frameLimit = 20000;
    options.watch = [&](int frame) {
        if (gameContext.gameState == StageClear && run.stageClearFrame < 0) {
            run.stageClearFrame = frame;
            run.room = gameContext.roomNumber;
            gameContext.gameState = Quit;
            return;
        }
        if (beforeNext) beforeNext(frame);
    };
    run.output = runWholeGame(pad, options);
    return run;
}

TEST(Replay, ARemappedKeyboardPlaysRoomOneToTheStageClear) {
    TempRunDir dir;
    std::vector<ScriptedPress> presses =
        readReplay(std::string(SOURCE_DIR) + "/tests/e2e/expected/full-game.replay");
    ASSERT_FALSE(presses.empty());
    ASSERT_GT(presses.front().frame, 0); // key events can only be sent once the game has started
    ScriptedPad recorded;
    for (const ScriptedPress& press : presses)
        press.down ? recorded.press(press.frame, press.button)
                   : recorded.release(press.frame, press.button);
    RoadRun padRun = playToStageClear(recorded, nullptr);
    ASSERT_GT(padRun.stageClearFrame, 0);
    EXPECT_EQ(padRun.room, 1);

    std::vector<ControlsProblem> problems;
    setLiveControls(parseControls(remapped, defaultControls(), problems));
    ASSERT_TRUE(problems.empty()) << problems[0].message;
    ASSERT_EQ(firstKeyOf(ButtonA), SDLK_f); // none of the default keys plays
    ASSERT_EQ(findKeyBinding(SDLK_z), nullptr);
    // A press due at frame n is read as frame n begins: its key goes after frame n - 1.
    std::multimap<int, ScriptedPress> due;
    for (const ScriptedPress& press : presses)
        due.insert({press.frame - 1, press});
    RoadRun keyRun = playToStageClear(ScriptedPad(), [&](int frame) {
        auto [first, last] = due.equal_range(frame);
        for (auto it = first; it != last; ++it) {
            SDLKey key = firstKeyOf(it->second.button);
            ASSERT_NE(key, SDLK_UNKNOWN) << "no key for button " << it->second.button;
            pushKey(key, it->second.down);
        }
    });
    setLiveControls(defaultControls());
    EXPECT_EQ(keyRun.stageClearFrame, padRun.stageClearFrame);
    EXPECT_EQ(keyRun.room, 1);
    EXPECT_EQ(keyRun.output, padRun.output);
}
} // namespace
