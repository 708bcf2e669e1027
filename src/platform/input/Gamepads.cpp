// The gamepads of pad 0: buttons, d-pad, sticks and triggers through the live control map.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/KeyMap.h"
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"

namespace {
// The open gamepads, by the device index their events name.
struct Gamepad {
    SDL_Joystick* joystick; // none for a test's stand-in
    int index;
    bool consolePad; // the console's own pad: its raw numbers are the console's buttons
};
std::vector<Gamepad> gamepads;

size_t gamepadIndex(Uint8 which) {
    for (size_t i = 0; i < gamepads.size(); ++i)
        if (gamepads[i].index == which) return i;
    return gamepads.size();
}

void addGamepad(SDL_Joystick* joystick, int index, const char* name) {
    gamepads.push_back(Gamepad{joystick, index, name && strstr(name, "GP2X") != nullptr});
    fprintf(stderr, "pentacove: gamepad %d: %s\n", index, name ? name : "(unnamed)");
}

void pressControl(int control, bool down) {
    devices.gamepadInputLast = true;
    if (control == ControllerGuide) {
        // The Guide button is no console button: it opens and closes the controls help.
        if (down) pushInput(buttonEvent(ButtonHelp, true));
        return;
    }
    int button = padControlButton(control);
    if (button == noButton) return;
    pressBound(button, down, devices.gamepadButtonCount, devices.gamepadStickCount);
}

void handleButton(const SDL_JoyButtonEvent& event, bool down) {
    size_t i = gamepadIndex(event.which);
    if (i == gamepads.size()) return;
    if (gamepads[i].consolePad) {
        if (event.button < padButtonCount) devices.consolePadButton[event.button] = down;
        return;
    }
    if (event.button < ControllerButtonCount) pressControl(event.button, down);
}

int axisDirection(int value) {
    return value > axisThreshold ? 1 : value < -axisThreshold ? -1 : 0;
}

// A trigger pulled past the threshold presses its control; let go, releases it.
void pullTrigger(int which, int value) {
    bool down = value > axisThreshold;
    if (down == devices.triggerDown[which]) return;
    devices.triggerDown[which] = down;
    pressControl(which == 0 ? PadLeftTrigger : PadRightTrigger, down);
}

void handleAxis(const SDL_JoyAxisEvent& event) {
    size_t i = gamepadIndex(event.which);
    if (i == gamepads.size() || gamepads[i].consolePad) return;
    switch (event.axis) {
    case AxisLeftX:
        devices.axisX = axisDirection(event.value);
        break;
    case AxisLeftY:
        devices.axisY = axisDirection(event.value);
        break;
    case AxisRightY:
        devices.axisVolume = axisDirection(event.value);
        break;
    case AxisTriggerLeft:
        pullTrigger(0, event.value);
        return;
    case AxisTriggerRight:
        pullTrigger(1, event.value);
        return;
    default:
        return;
    }
    if (devices.axisX || devices.axisY || devices.axisVolume) devices.gamepadInputLast = true;
}

// Any button of any joystick, whatever it is bound to (a pause panel goes on at any press).
InputEvent gamepadKey(bool down) {
    InputEvent event;
    event.kind = InputKind::Key;
    event.down = down;
    event.device = InputDevice::Gamepad;
    return event;
}

void handleHat(const SDL_JoyHatEvent& event) {
    devices.hatDx = (event.value & SDL_HAT_RIGHT) ? 1 : (event.value & SDL_HAT_LEFT) ? -1 : 0;
    devices.hatDy = (event.value & SDL_HAT_DOWN) ? 1 : (event.value & SDL_HAT_UP) ? -1 : 0;
    devices.gamepadInputLast = true;
}
} // namespace

void openGamepads() {
    SDL_JoystickEventState(SDL_ENABLE);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick) addGamepad(joystick, i, SDL_JoystickName(i));
    }
}

void closeGamepads() {
    for (const Gamepad& gamepad : gamepads)
        if (gamepad.joystick) SDL_JoystickClose(gamepad.joystick);
    gamepads.clear();
}

void attachTestGamepad(int index, const char* name) {
    addGamepad(nullptr, index, name);
}

bool takeGamepadEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        pushInput(gamepadKey(event.type == SDL_JOYBUTTONDOWN));
        handleButton(event.jbutton, event.type == SDL_JOYBUTTONDOWN);
        break;
    case SDL_JOYAXISMOTION:
        handleAxis(event.jaxis);
        break;
    case SDL_JOYHATMOTION:
        handleHat(event.jhat);
        break;
    default:
        return false;
    }
    resolvePad();
    return true;
}
