// Pad 0: the console's stick and buttons, made of the keyboard and any gamepads on a desktop.
#pragma once
#include <SDL/SDL.h>

#include <vector>

// The one pad. Opaque: screens only ask it for held buttons and take its events.
struct Pad;

// Stand-ins for SDL_JoystickOpen(0), SDL_JoystickOpened(0) and SDL_JoystickClose. Opening
// always succeeds on a desktop (the keyboard is always there) unless a test forces a failure.
Pad* padOpen(int index);
bool padOpened(int index);
void padClose(Pad* pad);

// Stand-in for SDL_PollEvent: device input arrives as SDL_JOYBUTTONDOWN / SDL_JOYBUTTONUP
// events carrying the console's button numbers; other desktop events are handled here
// (fullscreen keys, closing the window) and not passed on.
int pollEvent(SDL_Event* event);

// Stand-in for SDL_JoystickGetButton: true while the button is held, and for the rest of the
// frame in which it was pressed, so that a tap shorter than a frame still counts once.
bool padButtonHeld(int button);

// The presses of the hint key (ButtonHint) since the frame began, taken once; they are no
// console button and no event, so a screen that does not ask never sees them.
int takeHintPresses();

// Called once per presented frame: ends the frame's taps and drops hint presses not taken.
void padFrameEnd();

// What the desktop layer asks to open over the screen: the controls help (F1, a gamepad's
// Guide button) or the pause panel (the window lost the focus).
enum class OverlayRequest { None, Help, Pause };
// The request since it was last taken; the device events after it wait in SDL's queue.
OverlayRequest takeOverlayRequest();

// While an overlay is open the devices are still read, but nothing reaches a screen: presses
// made while it is open are swallowed (a key still held when it closes stays swallowed until
// released), and a button let go while it was open is released when it closes.
void beginOverlay();
struct OverlayInput {
    bool helpKey = false;    // F1, Guide, or ButtonHelp in a script
    bool escape = false;     // the Esc key
    bool backButton = false; // the console's B, Select or Start (a handheld has no F1 or Esc)
    bool anyPress = false;   // any key or gamepad control pressed
    bool focusBack = false;  // the window has the focus again
};
OverlayInput pollOverlayInput();
void endOverlay();

// Whether the last input came from a gamepad (the help then names its buttons).
bool gamepadInputLast();
// Whether a loss of focus after start asks for the pause panel (on by default).
void setPauseOnFocusLoss(bool on);

// Closing the window asks the game to quit through its normal shut-down.
void setQuitHandler(void (*handler)());
bool quitRequested();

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
// Forgets every held button and pending event (between tests).
void resetPad();

// Before SDL starts: gamepads are to be read in the standard controller layout.
void padPrepare();
