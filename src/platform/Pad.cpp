// Pad 0 on a desktop: keyboard, gamepads and the scripted test pad merged into one 8-way stick
// and eleven buttons, delivered as the console's joystick button events.
#include "platform/Pad.h"

#include <cstdlib>
#include <deque>

#include "platform/Buttons.h"
#include "platform/Frame.h"
#include "platform/KeyMap.h"
#include "platform/PadDevices.h"
#include "platform/QuitSignals.h"
#include "platform/Window.h"

struct Pad {
    bool held[padButtonCount] = {};   // what the devices hold now, after stick resolution
    bool tapped[padButtonCount] = {}; // pressed during this frame
    std::deque<SDL_Event> pending;    // translated events not yet taken
};

PadDevices devices;

namespace {
Pad pad;
bool opened = false;
bool forcedMissing = false;
void (*quitHandler)() = nullptr;
bool quitWasRequested = false;
std::vector<ScriptedPress> script;
size_t scriptNext = 0;

// The overlays: focus, and what an open overlay keeps from the screen under it.
bool pauseOnFocusLoss = true;
bool focusSeen = false; // the window has had the focus (or a key) since start
bool overlayOpen = false;
bool heldAtOverlay[padButtonCount] = {};
bool swallowed[padButtonCount] = {};
OverlayInput overlayInput;

int sign(int v) {
    return (v > 0) - (v < 0);
}

void stickOf(const int (&count)[3][3], int& dx, int& dy) {
    dx = dy = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (count[y][x] > 0) {
                dx += x - 1;
                dy += y - 1;
            }
    dx = sign(dx);
    dy = sign(dy);
}

// The keyboard's stick wins; otherwise the gamepads' d-pads, sticks and hats together.
int resolvedStick() {
    int dx, dy;
    stickOf(devices.keyStickCount, dx, dy);
    if (dx == 0 && dy == 0) {
        int padDx, padDy;
        stickOf(devices.gamepadStickCount, padDx, padDy);
        dx = sign(padDx + devices.axisX + devices.hatDx);
        dy = sign(padDy + devices.axisY + devices.hatDy);
    }
    return stickButton(dx, dy);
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
    int stick = resolvedStick();
    bool now[padButtonCount];
    for (int b = 0; b < padButtonCount; ++b) {
        bool direction = b <= ButtonUpRight;
        now[b] = devices.scriptedHeld[b] || devices.consolePadButton[b] ||
                 (direction ? b == stick
                            : devices.keyButtonCount[b] > 0 || devices.gamepadButtonCount[b] > 0);
    }
    now[ButtonVolumeUp] = now[ButtonVolumeUp] || devices.axisVolume < 0;
    now[ButtonVolumeDown] = now[ButtonVolumeDown] || devices.axisVolume > 0;
    // Releases go out before presses, so a screen never sees two directions held at once.
    for (bool down : {false, true})
        for (int b = 0; b < padButtonCount; ++b) {
            if (now[b] != down || now[b] == pad.held[b]) continue;
            pad.held[b] = now[b];
            // A button pressed over an overlay reaches no screen until it is let go.
            if (swallowed[b]) {
                swallowed[b] = now[b];
                continue;
            }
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
    devices.gamepadInputLast = false;
    focusSeen = true;
    if (down && key.keysym.sym == SDLK_F1) {
        devices.overlayRequest = OverlayRequest::Help;
        return;
    }
    if (down && (key.keysym.sym == SDLK_F11 ||
                 (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
    }
    const KeyBinding* binding = findKeyBinding(key.keysym.sym);
    if (binding) pressBound(binding->button, down, devices.keyButtonCount, devices.keyStickCount);
}

// Focus lost (or the window minimised) pauses, once the window is known to have had the
// focus: a window system that reports nothing, or a loss at start, never pauses the game.
void handleActive(const SDL_ActiveEvent& active) {
    if (!(active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) return;
    if (active.gain) {
        focusSeen = true;
        overlayInput.focusBack = true;
    } else if (focusSeen && pauseOnFocusLoss && devices.overlayRequest == OverlayRequest::None) {
        devices.overlayRequest = OverlayRequest::Pause;
    }
}

void takeDeviceEvent(const SDL_Event& event) {
    if (takeGamepadEvent(event)) return;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_ACTIVEEVENT:
        handleActive(event.active);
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
        if (press.button == ButtonHint) devices.hintPresses += press.down ? 1 : 0;
        if (press.button == ButtonHelp && press.down) devices.overlayRequest = OverlayRequest::Help;
        if (press.button < 0 || press.button >= padButtonCount) continue;
        if (press.down) overlayInput.anyPress = true;
        devices.scriptedHeld[press.button] = press.down;
        resolve();
    }
}

// Reads the devices; an overlay asked for stops the reading, so that what follows it in
// SDL's queue is read by the overlay.
void readDevices() {
    SDL_Event device;
    while (devices.overlayRequest == OverlayRequest::None && SDL_PollEvent(&device)) {
        if (overlayOpen && device.type == SDL_KEYDOWN) {
            overlayInput.anyPress = true;
            if (device.key.keysym.sym == SDLK_ESCAPE) overlayInput.escape = true;
        }
        if (overlayOpen && device.type == SDL_JOYBUTTONDOWN) overlayInput.anyPress = true;
        takeDeviceEvent(device);
        resolve();
    }
}
} // namespace

void pressBound(int button, bool down, int (&buttonCount)[padButtonCount],
                int (&stickCount)[3][3]) {
    int step = down ? 1 : -1;
    int dx, dy;
    int* count = nullptr;
    if (button == ButtonHint)
        devices.hintPresses += down ? 1 : 0;
    else if (stickPush(button, dx, dy))
        count = &stickCount[dy + 1][dx + 1];
    else if (button >= 0 && button < padButtonCount)
        count = &buttonCount[button];
    if (count) *count = *count + step < 0 ? 0 : *count + step;
}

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
    closeGamepads();
    opened = false;
}

int pollEvent(SDL_Event* event) {
    if (quitSignalArrived() && !quitWasRequested) requestQuit();
    takeScriptedInput();
    readDevices();
    if (pad.pending.empty()) return 0;
    if (event) *event = pad.pending.front();
    pad.pending.pop_front();
    return 1;
}

bool padButtonHeld(int button) {
    if (button < 0 || button >= padButtonCount || swallowed[button]) return false;
    return pad.held[button] || pad.tapped[button];
}

int takeHintPresses() {
    int presses = devices.hintPresses;
    devices.hintPresses = 0;
    return presses;
}

void padFrameEnd() {
    devices.hintPresses = 0;
    for (bool& tap : pad.tapped)
        tap = false;
}

OverlayRequest takeOverlayRequest() {
    OverlayRequest request = devices.overlayRequest;
    devices.overlayRequest = OverlayRequest::None;
    return request;
}

void beginOverlay() {
    overlayOpen = true;
    for (int b = 0; b < padButtonCount; ++b)
        heldAtOverlay[b] = pad.held[b] && !swallowed[b];
}

OverlayInput pollOverlayInput() {
    overlayInput = OverlayInput{};
    if (quitSignalArrived() && !quitWasRequested) requestQuit();
    takeScriptedInput();
    readDevices();
    for (const SDL_Event& event : pad.pending) {
        int button = event.jbutton.button;
        if (event.type == SDL_JOYBUTTONDOWN &&
            (button == ButtonB || button == ButtonSelect || button == ButtonStart))
            overlayInput.backButton = true;
    }
    pad.pending.clear(); // nothing reaches the screen under an overlay
    // Over an overlay the help key closes the help and a lost focus changes nothing.
    overlayInput.helpKey = takeOverlayRequest() == OverlayRequest::Help;
    return overlayInput;
}

void endOverlay() {
    overlayOpen = false;
    pad.pending.clear();
    devices.hintPresses = 0;
    for (int b = 0; b < padButtonCount; ++b) {
        pad.tapped[b] = false;
        if (pad.held[b] && !heldAtOverlay[b]) swallowed[b] = true;
        if (!pad.held[b] && heldAtOverlay[b]) pushButtonEvent(b, false);
    }
}

bool gamepadInputLast() {
    return devices.gamepadInputLast;
}

void setPauseOnFocusLoss(bool on) {
    pauseOnFocusLoss = on;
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
    for (bool& held : devices.scriptedHeld)
        held = false;
}

void forcePadMissing(bool missing) {
    forcedMissing = missing;
}

void resetPad() {
    pad = Pad{};
    devices = PadDevices{};
    clearScriptedInput();
    overlayOpen = focusSeen = false;
    for (int b = 0; b < padButtonCount; ++b)
        heldAtOverlay[b] = swallowed[b] = false;
    quitWasRequested = false;
    clearQuitSignal();
}

void padPrepare() {
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}
