// Inside pad 0: what the keyboard, the gamepads and a script hold before the stick is resolved.
#pragma once
#include <SDL/SDL.h>

#include "platform/Buttons.h"
#include "platform/Pad.h"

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
    // Presses of the desktop's hint key this frame: not a console button, so never an event;
    // only the puzzle room takes them, and a frame's end drops them.
    int hintPresses = 0;
    bool gamepadInputLast = false;
    OverlayRequest overlayRequest = OverlayRequest::None;
};
extern PadDevices devices;

// A key or gamepad control of the live map goes down or up: a direction pushes the stick,
// the hint key counts a press, any other button is held while any of its controls is.
void pressBound(int button, bool down, int (&buttonCount)[padButtonCount], int (&stickCount)[3][3]);

// The gamepads: opened with the pad, their events turned into device state.
void openGamepads();
void closeGamepads();
// False for an event that is not a gamepad's.
bool takeGamepadEvent(const SDL_Event& event);
