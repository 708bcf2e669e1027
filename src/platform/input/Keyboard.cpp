// The keyboard of pad 0: keys through the live control map; F1 asks for the help, F11 and
// Alt+Enter switch the window to fullscreen and back; U and Ctrl+Z undo.
#include "platform/KeyMap.h"
#include "platform/Window.h"
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"

namespace {
// Undo is Ctrl+Z (Z alone is A, so Ctrl+Z presses nothing else) and U while the live map
// leaves U free.
bool undoKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_z && (key.keysym.mod & KMOD_CTRL)) return true;
    return key.keysym.sym == SDLK_u && !findKeyBinding(SDLK_u);
}

void handleKey(const SDL_KeyboardEvent& key, bool down) {
    devices.gamepadInputLast = false;
    InputEvent event;
    event.kind = InputKind::Key;
    event.down = down;
    event.key = key.keysym.sym;
    event.device = InputDevice::Keyboard;
    pushInput(event);
    if (key.keysym.sym == SDLK_F1) {
        if (down) pushInput(buttonEvent(ButtonHelp, true));
        return;
    }
    // Z let go with Ctrl still counts as let go: A may have been held before Ctrl went down.
    if (undoKey(key) && (down || key.keysym.sym == SDLK_u)) {
        if (down) pushInput(buttonEvent(ButtonUndo, true));
        return;
    }
    if (down && (key.keysym.sym == SDLK_F11 ||
                 (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
    }
    const KeyBinding* binding = findKeyBinding(key.keysym.sym);
    if (binding) pressBound(binding->button, down, devices.keyButtonCount, devices.keyStickCount);
    resolvePad();
}
} // namespace

bool takeKeyboardEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    handleKey(event.key, event.type == SDL_KEYDOWN);
    return true;
}
