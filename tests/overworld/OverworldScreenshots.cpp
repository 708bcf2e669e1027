// Pictures of the overworld scenes for looking at by eye; run with the disabled tests enabled.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneRun.h"

namespace {

std::string shotDirectory() {
    const char* dir = std::getenv("OVERWORLD_SHOTS");
    // An unset variable gives a null pointer, which must not be used to build a std::string.
    return dir ? dir : "/tmp/shots";
}

// The DISABLED_ prefix keeps this out of a normal run.
TEST(OverworldScreenshots, DISABLED_SaveScenes) {
    HeadlessGame game;
    game.setFrameLimit(3000);
    ScriptedPad pad = walkRight();
    // Select comes one frame after the last picture wanted, 139; leaving sooner would lose it.
    pad.release(100, ButtonRight).tap(140, ButtonSelect);
    SceneRun run = runScene(11, pad, {0, 26, 30, 60, 139});
    ASSERT_TRUE(savePng(run.shots[0].get(), shotDirectory() + "/overworld-start.png"));
    ASSERT_TRUE(savePng(run.shots[26].get(), shotDirectory() + "/overworld-bridge.png"));
    ASSERT_TRUE(savePng(run.shots[30].get(), shotDirectory() + "/overworld-bridge2.png"));
    ASSERT_TRUE(savePng(run.shots[60].get(), shotDirectory() + "/overworld-gift.png"));
    ASSERT_TRUE(savePng(run.shots[139].get(), shotDirectory() + "/overworld-password.png"));
    // Assigning to run drops the first scene's pictures, so they are saved before this. Frame 20
    // lies within the climb that starts at frame 14.
    run = runScene(0, ScriptedPad().press(0, ButtonRight).tap(14, ButtonStart), {0, 20});
    ASSERT_TRUE(savePng(run.shots[0].get(), shotDirectory() + "/firstwalk-start.png"));
    ASSERT_TRUE(savePng(run.shots[20].get(), shotDirectory() + "/firstwalk-entering.png"));
}

} // namespace
