// Pad 0 from the keyboard and the script: events with the console's numbers in the one input
// queue, the 8-way stick, short taps, the desktop's own buttons, the window closed.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScreenOps.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pad.h"
#include "support/Harness.h"

namespace {
// Every button event waiting now, as +button for a press and -(button + 1) for a release;
// the other events counted by kind.
std::vector<int> takeEvents(int* quits = nullptr) {
    std::vector<int> taken;
    InputEvent event;
    while (nextInput(event)) {
        if (event.kind == InputKind::ButtonDown) taken.push_back(event.button);
        if (event.kind == InputKind::ButtonUp) taken.push_back(-(event.button + 1));
        if (event.kind == InputKind::Quit && quits) ++*quits;
    }
    return taken;
}

TEST(Pad, KeysArriveAsConsoleButtonEvents) {
    HeadlessGame game;
    pushKey(SDLK_z, true);
    pushKey(SDLK_z, false);
    pushKey(SDLK_ESCAPE, true);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonA, -(ButtonA + 1), ButtonSelect}));
    EXPECT_TRUE(padButtonHeld(ButtonSelect));
}

// H asks for a hint and F1 for the help: presses in the queue like any button's, in their
// order among the others, holding nothing (no release follows).
TEST(Pad, TheHintAndHelpKeysArePressesThatHoldNothing) {
    HeadlessGame game;
    pushKey(SDLK_h, true);
    pushKey(SDLK_z, true);
    pushKey(SDLK_h, false);
    pushKey(SDLK_F1, true);
    pushKey(SDLK_F1, false);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonHint, ButtonA, ButtonHelp}));
    EXPECT_FALSE(padButtonHeld(ButtonHint));
    ScriptedPad().tap(1, ButtonHint).tap(1, ButtonHelp).install();
    presentFrame();
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonHint, ButtonHelp}));
}

TEST(Pad, TwoArrowsMakeTheDiagonalNotTwoButtons) {
    HeadlessGame game;
    pushKey(SDLK_UP, true);
    pushKey(SDLK_RIGHT, true);
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonUp, -(ButtonUp + 1), ButtonUpRight}));
    EXPECT_TRUE(padButtonHeld(ButtonUpRight));
    EXPECT_FALSE(padButtonHeld(ButtonUp));
    EXPECT_FALSE(padButtonHeld(ButtonRight));
    pushKey(SDLK_UP, false);
    EXPECT_EQ(takeEvents(), (std::vector<int>{-(ButtonUpRight + 1), ButtonRight}));
}

TEST(Pad, OppositeArrowsCancel) {
    HeadlessGame game;
    pushKey(SDLK_LEFT, true);
    pushKey(SDLK_RIGHT, true);
    takeEvents();
    presentFrame();
    for (int button = 0; button < 8; ++button)
        EXPECT_FALSE(padButtonHeld(button)) << button;
}

TEST(Pad, TapShorterThanAFrameIsHeldForThatFrame) {
    HeadlessGame game;
    pushKey(SDLK_LEFT, true);
    pushKey(SDLK_LEFT, false);
    takeEvents();
    EXPECT_TRUE(padButtonHeld(ButtonLeft));
    presentFrame();
    EXPECT_FALSE(padButtonHeld(ButtonLeft));
}

TEST(Pad, ScriptedPressesArriveAtTheirFrame) {
    HeadlessGame game;
    ScriptedPad().tap(1, ButtonB).hold(2, 3, ButtonRight).install();
    EXPECT_TRUE(takeEvents().empty());
    presentFrame();
    EXPECT_EQ(takeEvents(), (std::vector<int>{ButtonB, -(ButtonB + 1)}));
    presentFrame();
    takeEvents();
    EXPECT_TRUE(padButtonHeld(ButtonRight));
    presentFrame();
    takeEvents();
    EXPECT_TRUE(padButtonHeld(ButtonRight));
    presentFrame();
    takeEvents();
    EXPECT_FALSE(padButtonHeld(ButtonRight));
}

TEST(Pad, ClosingTheWindowAsksToQuit) {
    HeadlessGame game;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int quits = 0;
    takeEvents(&quits);
    EXPECT_EQ(quits, 1);
}
} // namespace
