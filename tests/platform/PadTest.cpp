// Pad 0 from the keyboard and the script: events with the console's numbers in the one input
// queue, the 8-way stick, short taps, the desktop's own buttons, the window closed.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScreenOps.h"
#include "platform/KeyMap.h"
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

namespace {
SDL_Event joystickEvent(Uint8 type, int which, int control, int value = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_JOYBUTTONDOWN || type == SDL_JOYBUTTONUP) {
        event.jbutton = {type, Uint8(which), Uint8(control), Uint8(type == SDL_JOYBUTTONDOWN)};
    } else if (type == SDL_JOYAXISMOTION) {
        event.jaxis = {type, Uint8(which), Uint8(control), Sint16(value)};
    } else {
        event.jhat = {type, Uint8(which), Uint8(control), Uint8(value)};
    }
    return event;
}

// A gamepad's events through the gamepad code: the standard layout's buttons, the d-pad, the
// left stick, a hat, a trigger and Guide reach pad 0 as the console's buttons; the console's
// own pad keeps its raw numbers; another joystick's events are not pad 0's.
TEST(Pad, GamepadEventsArriveAsConsoleButtons) {
    const struct {
        const char* name;
        SDL_Event event;
        std::vector<int> buttons;
    } cases[] = {
        {"south", joystickEvent(SDL_JOYBUTTONDOWN, 3, ControllerA), {ButtonA}},
        {"east let go", joystickEvent(SDL_JOYBUTTONUP, 3, ControllerB), {}},
        {"d-pad left", joystickEvent(SDL_JOYBUTTONDOWN, 3, ControllerDpadLeft), {ButtonLeft}},
        {"guide", joystickEvent(SDL_JOYBUTTONDOWN, 3, ControllerGuide), {ButtonHelp}},
        {"stick down", joystickEvent(SDL_JOYAXISMOTION, 3, AxisLeftY, 30000), {ButtonDown}},
        {"stick barely moved", joystickEvent(SDL_JOYAXISMOTION, 3, AxisLeftX, 9000), {}},
        {"hat up-right",
         joystickEvent(SDL_JOYHATMOTION, 3, 0, SDL_HAT_UP | SDL_HAT_RIGHT),
         {ButtonUpRight}},
        {"right trigger",
         joystickEvent(SDL_JOYAXISMOTION, 3, AxisTriggerRight, 30000),
         {ButtonVolumeUp}},
        {"console pad's B", joystickEvent(SDL_JOYBUTTONDOWN, 5, ButtonB), {ButtonB}},
        {"a joystick not opened", joystickEvent(SDL_JOYBUTTONDOWN, 9, ControllerA), {}},
    };
    for (const auto& c : cases) {
        HeadlessGame game;
        attachTestGamepad(3, "Test gamepad");
        attachTestGamepad(5, "GP2X pad");
        SDL_Event event = c.event;
        SDL_PushEvent(&event);
        EXPECT_EQ(takeEvents(), c.buttons) << c.name;
        if (!c.buttons.empty() && c.event.jbutton.which == 3) {
            EXPECT_TRUE(gamepadInputLast()) << c.name;
        }
        if (c.event.jbutton.which == 9) {
            EXPECT_FALSE(gamepadInputLast()) << c.name;
        }
    }
}
} // namespace
