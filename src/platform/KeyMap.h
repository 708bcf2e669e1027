// The live map of desktop keys and gamepad controls to the console's buttons, and its names.
#pragma once
#include <SDL/SDL.h>

#include <string>
#include <vector>

#include "platform/Buttons.h"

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
// The triggers are axes, but a pushed trigger acts as one more control that can be bound.
enum PadTrigger : int { PadLeftTrigger = ControllerButtonCount, PadRightTrigger, padControlCount };
enum ControllerAxis : int {
    AxisLeftX = 0,
    AxisLeftY,
    AxisRightX,
    AxisRightY,
    AxisTriggerLeft,
    AxisTriggerRight
};

// A key or a gamepad control and the console button it presses: a direction (buttons 0-7)
// pushes the stick that way, ButtonHint asks the puzzle room for a hint.
struct KeyBinding {
    SDLKey key;
    int button;
};
struct PadBinding {
    int control; // ControllerButton or PadTrigger
    int button;
};
struct ControlMap {
    std::vector<KeyBinding> keys;
    std::vector<PadBinding> pads;
};

// The desktop default (the README's controls table).
const ControlMap& defaultControls();
// The map the pad reads now: the default until a controls file replaces it.
const ControlMap& liveControls();
void setLiveControls(const ControlMap& map);

const KeyBinding* findKeyBinding(SDLKey key);
// The console button a gamepad control presses, or noButton.
int padControlButton(int control);

// The stick push (dx, dy) of a direction button; false for any other button.
bool stickPush(int button, int& dx, int& dy);

// Keys the map never binds: they open the help (F1) and switch fullscreen (F11).
bool isReservedKey(SDLKey key);

// Names for the player: "Esc", "Keypad 8", "Z"; "South", "Left shoulder".
std::string keyDisplayName(SDLKey key);
std::string padControlDisplayName(int control);
// On a handheld the gamepad's controls go by the names printed on the device ("A", "Select",
// "L1") instead of a desktop pad's positions ("East", "Back", "Left shoulder").
void useHandheldPadNames(bool on);
// The names of every key, or every gamepad control, of a button in the live map, in the
// map's order (for a direction, those that push the stick exactly that way).
std::vector<std::string> keyNamesFor(int button);
std::vector<std::string> padControlNamesFor(int button);
// The same joined for the README and the help, e.g. "Esc, Backspace".
std::string keysForButton(int button);
std::string padControlsForButton(int button);

// Axis values beyond this count as pushed (about a third of the way).
constexpr int axisThreshold = 12000;
