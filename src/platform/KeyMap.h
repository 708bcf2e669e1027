// The one table of desktop keys and gamepad controls for the console's buttons.
#pragma once
#include <SDL/SDL.h>

#include "platform/Buttons.h"

struct KeyBinding {
    SDLKey key;
    int button; // console button, or noButton for a direction key
    int dx, dy; // the stick direction a direction key pushes
    const char* label;
};

// The desktop key map: arrows and keypad push the stick, the rest press buttons.
extern const KeyBinding keyBindings[];
extern const int keyBindingCount;

const KeyBinding* findKeyBinding(SDLKey key);

// Reverse lookup for help texts: the keys of a button, e.g. "Esc, Backspace".
const char* keysForButton(int button);

// Gamepads are read in the standard controller layout (south/east/west/north face buttons,
// back, guide, start, stick clicks, shoulders, d-pad), whatever their raw numbering.
enum ControllerButton : int {
    ControllerA = 0,
    ControllerB,
    ControllerX,
    ControllerY,
    ControllerBack,
    ControllerGuide,
    ControllerStart,
    ControllerLeftStick,
    ControllerRightStick,
    ControllerLeftShoulder,
    ControllerRightShoulder,
    ControllerDpadUp,
    ControllerDpadDown,
    ControllerDpadLeft,
    ControllerDpadRight,
    ControllerButtonCount
};
enum ControllerAxis : int {
    AxisLeftX = 0,
    AxisLeftY,
    AxisRightX,
    AxisRightY,
    AxisTriggerLeft,
    AxisTriggerRight
};

// The console button a controller button presses, or noButton (d-pad: see controllerDpad).
int controllerButtonToPad(int controllerButton);
// The stick push of a d-pad button (dx, dy), false for other buttons.
bool controllerDpad(int controllerButton, int& dx, int& dy);

// Axis values beyond this count as pushed (about a third of the way).
constexpr int axisThreshold = 12000;
