// Pad 0 on a desktop: keyboard, gamepads and the scripted test pad merged into one 8-way stick
// and eleven buttons, delivered as the console's joystick button events.
#include "platform/Pad.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/Buttons.h"
#include "platform/Frame.h"
#include "platform/KeyMap.h"
#include "platform/QuitSignals.h"
#include "platform/Window.h"

struct Pad {
    bool held[padButtonCount] = {};   // what the devices hold now, after stick resolution
    bool tapped[padButtonCount] = {}; // pressed during this frame
    std::deque<SDL_Event> pending;    // translated events not yet taken
};

namespace {
Pad pad;
bool opened = false;
bool forcedMissing = false;
void (*quitHandler)() = nullptr;
bool quitWasRequested = false;

// Device state before resolution.
int keyButtonCount[padButtonCount] = {};
int keyStickCount[3][3] = {};           // held direction keys by [dy + 1][dx + 1]
bool deviceButton[padButtonCount] = {}; // gamepad buttons
int gamepadDx = 0, gamepadDy = 0;
int dpadDx = 0, dpadDy = 0;
int axisX = 0, axisY = 0, axisVolume = 0;
bool scriptedHeld[padButtonCount] = {};
std::vector<ScriptedPress> script;
// Presses of the desktop's hint key (H, or ButtonHint in a script) this frame: not a console
// button, so never an event; only the puzzle room takes them, and a frame's end drops them.
int hintPresses = 0;
size_t scriptNext = 0;

std::vector<SDL_Joystick*> gamepads;
std::vector<bool> gamepadIsConsolePad;

int sign(int v) {
    return (v > 0) - (v < 0);
}

void keyboardStick(int& dx, int& dy) {
    dx = dy = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (keyStickCount[y][x] > 0) {
                dx += x - 1;
                dy += y - 1;
            }
    dx = sign(dx);
    dy = sign(dy);
}

void pushButtonEvent(int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.type = event.type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    pad.pending.push_back(event);
    if (down) pad.tapped[button] = true;
}

// Works out what pad 0 holds from every device and queues an event for each change.
void resolve() {
    int dx, dy;
    keyboardStick(dx, dy);
    if (dx == 0 && dy == 0) {
        dx = sign(gamepadDx + dpadDx);
        dy = sign(gamepadDy + dpadDy);
    }
    int stick = stickButton(dx, dy);
    bool now[padButtonCount];
    for (int b = 0; b < padButtonCount; ++b) {
        bool direction = b <= ButtonUpRight;
        now[b] =
            scriptedHeld[b] || deviceButton[b] || (direction ? b == stick : keyButtonCount[b] > 0);
    }
    now[ButtonVolumeUp] = now[ButtonVolumeUp] || axisVolume < 0;
    now[ButtonVolumeDown] = now[ButtonVolumeDown] || axisVolume > 0;
    // Releases go out before presses, so a screen never sees two directions held at once.
    for (bool down : {false, true})
        for (int b = 0; b < padButtonCount; ++b) {
            if (now[b] != down || now[b] == pad.held[b]) continue;
            pad.held[b] = now[b];
            pushButtonEvent(b, now[b]);
        }
    // A direction the stick has moved on from (up becoming up-right as a second arrow goes
    // down) was not a tap: only the direction it points to now counts for this frame.
    if (stick != noButton)
        for (int b = ButtonUp; b <= ButtonUpRight; ++b)
            if (!pad.held[b]) pad.tapped[b] = false;
}

void requestQuit() {
    quitWasRequested = true;
    if (quitHandler) quitHandler();
}

void handleKey(const SDL_KeyboardEvent& key, bool down) {
    if (down && (key.keysym.sym == SDLK_F11 ||
                 (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
    }
    if (key.keysym.sym == SDLK_h) {
        if (down) ++hintPresses;
        return;
    }
    const KeyBinding* binding = findKeyBinding(key.keysym.sym);
    if (!binding) return;
    int step = down ? 1 : -1;
    if (binding->button == noButton) {
        int& count = keyStickCount[binding->dy + 1][binding->dx + 1];
        count = count + step < 0 ? 0 : count + step;
    } else {
        int& count = keyButtonCount[binding->button];
        count = count + step < 0 ? 0 : count + step;
    }
}
} // namespace

namespace {
size_t gamepadIndex(Uint8 which) {
    for (size_t i = 0; i < gamepads.size(); ++i)
        if (SDL_JoystickIndex(gamepads[i]) == which) return i;
    return gamepads.size();
}

void handleGamepadButton(const SDL_JoyButtonEvent& event, bool down) {
    size_t i = gamepadIndex(event.which);
    if (i == gamepads.size()) return;
    if (gamepadIsConsolePad[i]) {
        if (event.button < padButtonCount) deviceButton[event.button] = down;
        return;
    }
    int dx, dy;
    if (controllerDpad(event.button, dx, dy)) {
        if (dx) dpadDx = down ? dx : (dpadDx == dx ? 0 : dpadDx);
        if (dy) dpadDy = down ? dy : (dpadDy == dy ? 0 : dpadDy);
        return;
    }
    int button = controllerButtonToPad(event.button);
    if (button != noButton) deviceButton[button] = down;
}

int axisDirection(int value) {
    return value > axisThreshold ? 1 : value < -axisThreshold ? -1 : 0;
}

void handleGamepadAxis(const SDL_JoyAxisEvent& event) {
    size_t i = gamepadIndex(event.which);
    if (i == gamepads.size() || gamepadIsConsolePad[i]) return;
    switch (event.axis) {
    case AxisLeftX:
        axisX = axisDirection(event.value);
        break;
    case AxisLeftY:
        axisY = axisDirection(event.value);
        break;
    case AxisRightY:
        axisVolume = axisDirection(event.value);
        break;
    case AxisTriggerLeft:
        axisVolume = event.value > axisThreshold ? 1 : 0;
        break;
    case AxisTriggerRight:
        axisVolume = event.value > axisThreshold ? -1 : 0;
        break;
    default:
        break;
    }
    gamepadDx = axisX;
    gamepadDy = axisY;
}

void handleGamepadHat(const SDL_JoyHatEvent& event) {
    dpadDx = (event.value & SDL_HAT_RIGHT) ? 1 : (event.value & SDL_HAT_LEFT) ? -1 : 0;
    dpadDy = (event.value & SDL_HAT_DOWN) ? 1 : (event.value & SDL_HAT_UP) ? -1 : 0;
}

void takeDeviceEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        handleKey(event.key, true);
        break;
    case SDL_KEYUP:
        handleKey(event.key, false);
        break;
    case SDL_JOYBUTTONDOWN:
        handleGamepadButton(event.jbutton, true);
        break;
    case SDL_JOYBUTTONUP:
        handleGamepadButton(event.jbutton, false);
        break;
    case SDL_JOYAXISMOTION:
        handleGamepadAxis(event.jaxis);
        break;
    case SDL_JOYHATMOTION:
        handleGamepadHat(event.jhat);
        break;
    case SDL_QUIT:
        requestQuit();
        break;
    default:
        break;
    }
}

// Delivers the scripted presses and releases due by the current frame.
void takeScriptedInput() {
    int frame = presentedFrames();
    while (scriptNext < script.size() && script[scriptNext].frame <= frame) {
        const ScriptedPress& press = script[scriptNext++];
        if (press.button == ButtonHint) hintPresses += press.down ? 1 : 0;
        if (press.button < 0 || press.button >= padButtonCount) continue;
        scriptedHeld[press.button] = press.down;
        resolve();
    }
}

void openGamepads() {
    SDL_JoystickEventState(SDL_ENABLE);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (!joystick) continue;
        const char* name = SDL_JoystickName(i);
        gamepads.push_back(joystick);
        gamepadIsConsolePad.push_back(name && strstr(name, "GP2X") != nullptr);
        fprintf(stderr, "pentacove: gamepad %d: %s\n", i, name ? name : "(unnamed)");
    }
}
} // namespace

Pad* padOpen(int index) {
    if (index != 0 || forcedMissing) return nullptr;
    if (!opened) openGamepads();
    opened = true;
    return &pad;
}

bool padOpened(int index) {
    return index == 0 && opened;
}

void padClose(Pad* closing) {
    if (closing != &pad || !opened) return;
    for (SDL_Joystick* joystick : gamepads)
        SDL_JoystickClose(joystick);
    gamepads.clear();
    gamepadIsConsolePad.clear();
    opened = false;
}

int pollEvent(SDL_Event* event) {
    if (quitSignalArrived() && !quitWasRequested) requestQuit();
    takeScriptedInput();
    SDL_Event device;
    while (SDL_PollEvent(&device)) {
        takeDeviceEvent(device);
        resolve();
    }
    if (pad.pending.empty()) return 0;
    if (event) *event = pad.pending.front();
    pad.pending.pop_front();
    return 1;
}

bool padButtonHeld(int button) {
    if (button < 0 || button >= padButtonCount) return false;
    return pad.held[button] || pad.tapped[button];
}

int takeHintPresses() {
    int presses = hintPresses;
    hintPresses = 0;
    return presses;
}

void padFrameEnd() {
    hintPresses = 0;
    for (bool& tap : pad.tapped)
        tap = false;
}

void setQuitHandler(void (*handler)()) {
    quitHandler = handler;
}
bool quitRequested() {
    return quitWasRequested;
}

void setScriptedInput(const std::vector<ScriptedPress>& presses) {
    script = presses;
    scriptNext = 0;
}

void appendScriptedInput(const std::vector<ScriptedPress>& presses) {
    script.insert(script.end(), presses.begin(), presses.end());
}

void clearScriptedInput() {
    script.clear();
    scriptNext = 0;
    for (bool& held : scriptedHeld)
        held = false;
}

void forcePadMissing(bool missing) {
    forcedMissing = missing;
}

void resetPad() {
    pad = Pad{};
    hintPresses = 0;
    clearScriptedInput();
    for (int& c : keyButtonCount)
        c = 0;
    for (auto& row : keyStickCount)
        for (int& c : row)
            c = 0;
    for (bool& b : deviceButton)
        b = false;
    gamepadDx = gamepadDy = dpadDx = dpadDy = axisX = axisY = axisVolume = 0;
    quitWasRequested = false;
    clearQuitSignal();
}

void padPrepare() {
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}
