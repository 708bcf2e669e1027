// Pad 0: the console's stick and buttons, made of the keyboard, any gamepads and the test
// script on a desktop. Its presses and releases go into the input queue (InputQueue.h).
#pragma once
#include <vector>

// The one pad. Opaque: screens only ask it for held buttons.
struct Pad;

// Stand-ins for SDL_JoystickOpen(0), SDL_JoystickOpened(0) and SDL_JoystickClose. Opening
// always succeeds on a desktop (the keyboard is always there) unless a test forces a failure.
Pad* padOpen(int index);
bool padOpened(int index);
void padClose(Pad* pad);

// Stand-in for SDL_JoystickGetButton: true while the button is held, and for the rest of the
// frame in which it was pressed, so that a tap shorter than a frame still counts once.
bool padButtonHeld(int button);
// Held down now (a tap already let go does not count).
bool padButtonDown(int button);

// Called once per frame of the screens: ends the frame's taps.
void padFrameEnd();

// A press no screen may see: the button reads as not held, and neither it nor its release
// goes into the queue, until it is let go.
void padIgnoreUntilReleased(int button);

// Whether the last input came from a gamepad (the help then names its buttons).
bool gamepadInputLast();

// Test seams: a scripted pad (button presses and releases at given frames) and a forced
// failure to open the pad.
struct ScriptedPress {
    int frame;
    int button;
    bool down;
};
void setScriptedInput(const std::vector<ScriptedPress>& presses);
// Adds presses for frames still to come (a player deciding as it goes).
void appendScriptedInput(const std::vector<ScriptedPress>& presses);
void clearScriptedInput();
// Set by the start-up from StartOptions (app/GameStart.h), like the script it starts with.
void forcePadMissing(bool missing);
// A gamepad that is not there, whose events (pushed with its device index) are read like a
// real one's until the pad closes; a name with "GP2X" in it is the console's own pad.
void attachTestGamepad(int index, const char* name);
// Forgets every held button, waiting event and script (between tests).
void resetPad();

// Before SDL starts: gamepads are to be read in the standard controller layout.
void padPrepare();
