// A click closes the help and the pause panel, and reaches no screen under them.
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "desktop/overlays/Overlays.h"
#include "support/ScreenRun.h"
#include "support/ScriptedMouse.h"

namespace {

TEST(OverlayPointer, AClickClosesTheHelpAndChoosesNothingUnderIt) {
    HeadlessGame game;
    ScriptedMouse mouse;
    // Over the title's Options entry, where a click would choose it.
    mouse.click(10, 150, titleCursorPosition(3).y + 8);
    int helpFrames = 0;
    watchFrames(mouse.observer([&](int) {
        if (overlayShowing()) ++helpFrames;
    }));
    runScreen(game, Title, runTitleScreen, ScriptedPad().tap(3, ButtonHelp).tap(20, ButtonSelect),
              100);
    watchFrames(nullptr);
    EXPECT_GT(helpFrames, 2);
    EXPECT_LT(helpFrames, 10) << "the click closed it";
    EXPECT_EQ(gameContext.gameState, Quit) << "the click chose nothing on the title";
}
} // namespace
