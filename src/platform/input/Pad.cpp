// Pad 0 on a desktop: keyboard, gamepads and the scripted test pad merged into one 8-way stick
// and eleven buttons, its changes queued as the console's button events.
#include "platform/input/Pad.h"

#include <cstdlib>

#include "platform/KeyMap.h"
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pointer.h"

struct Pad {
    bool held[padButtonCount] = {};    // what the devices hold now, after stick resolution
    bool tapped[padButtonCount] = {};  // pressed during this frame
    bool ignored[padButtonCount] = {}; // pressed where no screen may see it, until let go
};

PadDevices devices;

namespace {
Pad pad;
bool opened = false;
bool forcedMissing = false;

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
} // namespace

void resolvePad() {
    int stick = resolvedStick();
    bool now[padButtonCount];
    for (int b = 0; b < padButtonCount; ++b) {
        bool direction = b <= ButtonUpRight;
        now[b] = devices.scriptedHeld[b] || devices.pageHeld[b] || devices.consolePadButton[b] ||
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
            if (pad.ignored[b]) {
                pad.ignored[b] = now[b];
                continue;
            }
            pushInput(buttonEvent(b, now[b]));
            if (down) pad.tapped[b] = true;
        }
    // A direction the stick has moved on from (up becoming up-right as a second arrow goes
    // down) was not a tap: only the direction it points to now counts for this frame.
    if (stick != noButton)
        for (int b = ButtonUp; b <= ButtonUpRight; ++b)
            if (!pad.held[b]) pad.tapped[b] = false;
}

void pressBound(int button, bool down, int (&buttonCount)[padButtonCount],
                int (&stickCount)[3][3]) {
    int step = down ? 1 : -1;
    int dx, dy;
    int* count = nullptr;
    if (isDesktopKey(button)) {
        if (down) pushInput(buttonEvent(button, true));
    } else if (stickPush(button, dx, dy)) {
        count = &stickCount[dy + 1][dx + 1];
    } else if (button >= 0 && button < padButtonCount) {
        count = &buttonCount[button];
    }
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

bool padButtonHeld(int button) {
    if (button < 0 || button >= padButtonCount || pad.ignored[button]) return false;
    return pad.held[button] || pad.tapped[button];
}

bool padButtonDown(int button) {
    return button >= 0 && button < padButtonCount && pad.held[button] && !pad.ignored[button];
}

void padFrameEnd() {
    for (bool& tap : pad.tapped)
        tap = false;
}

void padIgnoreUntilReleased(int button) {
    if (button >= 0 && button < padButtonCount && pad.held[button]) pad.ignored[button] = true;
}

bool gamepadInputLast() {
    return devices.gamepadInputLast;
}

void forcePadMissing(bool missing) {
    forcedMissing = missing;
}

void resetPad() {
    pad = Pad{};
    devices = PadDevices{};
    clearScriptedInput();
    resetInputQueue();
    resetPointer();
}

void padPrepare() {
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}
