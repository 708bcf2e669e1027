// The scripted pad of tests, replays and benchmarks: presses and releases at given frames,
// held on pad 0 like any device's.
#include <vector>

#include "platform/Frame.h"
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pad.h"

namespace {
std::vector<ScriptedPress> script;
size_t scriptNext = 0;
} // namespace

void takeScriptedInput() {
    int frame = presentedFrames();
    while (scriptNext < script.size() && script[scriptNext].frame <= frame) {
        const ScriptedPress& press = script[scriptNext++];
        // The desktop keys (hint, help, undo, the title keys) are presses only: they hold
        // nothing.
        if (isDesktopKey(press.button)) {
            if (press.down) pushInput(buttonEvent(press.button, true));
            continue;
        }
        if (press.button < 0 || press.button >= padButtonCount) continue;
        if (press.down) {
            InputEvent key;
            key.kind = InputKind::Key;
            key.down = true;
            key.device = InputDevice::Script;
            pushInput(key);
        }
        devices.scriptedHeld[press.button] = press.down;
        resolvePad();
    }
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
