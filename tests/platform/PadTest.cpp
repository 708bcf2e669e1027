// Pad 0 from the keyboard: events with the console's numbers, the 8-way stick, short taps.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScreenOps.h"
#include "platform/Pad.h"
#include "support/Harness.h"

namespace {
// Every pad event waiting now, as +button for a press and -(button + 1) for a release.
std::vector<int> takeEvents() {
    std::vector<int> taken;
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type == SDL_JOYBUTTONDOWN) taken.push_back(event.jbutton.button);
        if (event.type == SDL_JOYBUTTONUP) taken.push_back(-(event.jbutton.button + 1));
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

// H asks for a hint: no console button and no event, taken once by the screen that asks for
// it, and dropped at the frame's end when none does.
TEST(Pad, TheHintKeyIsCountedNotSentAsAnEvent) {
    HeadlessGame game;
    pushKey(SDLK_h, true);
    pushKey(SDLK_h, false);
    pushKey(SDLK_h, true);
    EXPECT_EQ(takeEvents(), std::vector<int>{});
    EXPECT_EQ(takeHintPresses(), 2);
    EXPECT_EQ(takeHintPresses(), 0);
    pushKey(SDLK_h, false);
    pushKey(SDLK_h, true);
    EXPECT_EQ(takeEvents(), std::vector<int>{});
    padFrameEnd();
    EXPECT_EQ(takeHintPresses(), 0);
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
    bool asked = false;
    static bool* flag = nullptr;
    flag = &asked;
    setQuitHandler([] { *flag = true; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    takeEvents();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(quitRequested());
    setQuitHandler(nullptr);
}
} // namespace
