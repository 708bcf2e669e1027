// Inside pad 0: what the keyboard, the gamepads and a script hold before the stick is
// resolved, and each device's reader.
#pragma once
#include <SDL/SDL.h>

#include "platform/Buttons.h"

struct PadDevices {
    int keyButtonCount[padButtonCount] = {};
    int keyStickCount[3][3] = {}; // held direction keys by [dy + 1][dx + 1]
    int gamepadButtonCount[padButtonCount] = {};
    int gamepadStickCount[3][3] = {};           // held d-pad (or bound) directions
    bool consolePadButton[padButtonCount] = {}; // the console's own pad, by raw number
    int hatDx = 0, hatDy = 0;                   // a plain joystick's hat
    int axisX = 0, axisY = 0, axisVolume = 0;
    bool triggerDown[2] = {};
    bool scriptedHeld[padButtonCount] = {};
    bool pageHeld[padButtonCount] = {}; // the page's on-screen controls
    bool gamepadInputLast = false;
};
extern PadDevices devices;

// A key or gamepad control of the live map goes down or up: a direction pushes the stick,
// the hint and help buttons go into the queue as presses, any other button is held while any
// of its controls is.
void pressBound(int button, bool down, int (&buttonCount)[padButtonCount], int (&stickCount)[3][3]);
// Works out what pad 0 holds from every device and queues an event for each change.
void resolvePad();

// Each device's reader: false for an event that is not its own.
bool takeKeyboardEvent(const SDL_Event& event);
bool takeGamepadEvent(const SDL_Event& event);
bool takeMouseEvent(const SDL_Event& event);
void takeWindowEvent(const SDL_Event& event);
// The scripted presses and releases due by the current frame.
void takeScriptedInput();

// The gamepads: opened with the pad.
void openGamepads();
void closeGamepads();

// Forgets the queue and the quit signal (between tests).
void resetInputQueue();
