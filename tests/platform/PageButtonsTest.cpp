// The page's on-screen controls press pad 0's buttons through the game's own input: held
// together with each other and with the keyboard, the hint, help and undo buttons as presses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputQueue.h"
#include "platform/input/Pad.h"
#include "platform/input/PageButtons.h"
#include "support/Harness.h"

extern "C" void pentacove_press(int button, int down);

namespace {
std::vector<int> takeEvents() {
    std::vector<int> taken;
    InputEvent event;
    while (nextInput(event)) {
        if (event.kind == InputKind::ButtonDown) taken.push_back(event.button);
        if (event.kind == InputKind::ButtonUp) taken.push_back(-(event.button + 1));
    }
    return taken;
}

TEST(PageButtons, SeveralAreHeldAtOnceAndSlideBetweenDirections) {
    HeadlessGame game;
    pentacove_press(ButtonRight, 1);
    pentacove_press(ButtonA, 1);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonRight, ButtonA}));
    EXPECT_TRUE(padButtonDown(ButtonRight) && padButtonDown(ButtonA));
    // The d-pad slides from right to up-right without lifting: one direction at a time.
    pentacove_press(ButtonUpRight, 1);
    pentacove_press(ButtonRight, 0);
    EXPECT_EQ(takeEvents(), (std::vector<int>{-(ButtonRight + 1), ButtonUpRight}));
    EXPECT_TRUE(padButtonDown(ButtonUpRight));
    EXPECT_FALSE(padButtonDown(ButtonRight));
    pentacove_press(ButtonA, 1); // held already: nothing new
    releasePageButtons();
    EXPECT_EQ(takeEvents(), (std::vector<int>{-(ButtonUpRight + 1), -(ButtonA + 1)}));
}

TEST(PageButtons, HintHelpAndUndoArePressesAndBadNumbersNothing) {
    HeadlessGame game;
    for (int button : {ButtonHint, ButtonHelp, ButtonUndo}) {
        pentacove_press(button, 1);
        pentacove_press(button, 0);
    }
    for (int button : {-1, 99, ButtonContinue})
        pentacove_press(button, 1);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonHint, ButtonHelp, ButtonUndo}));
}

// A key let go does not let go of the same button the page holds.
TEST(PageButtons, TheKeyboardAndThePageHoldTogether) {
    HeadlessGame game;
    pentacove_press(ButtonB, 1);
    pushKey(SDLK_x, true);
    pushKey(SDLK_x, false);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonB}));
    EXPECT_TRUE(padButtonDown(ButtonB));
    releasePageButtons();
}
} // namespace
