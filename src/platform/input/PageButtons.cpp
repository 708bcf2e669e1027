// The page's on-screen controls as a device of pad 0, and the functions the page calls: its
// buttons, and a finger on the picture.
#include "platform/input/PageButtons.h"

#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pointer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define PAGE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define PAGE_EXPORT extern "C"
#endif

void pressPageButton(int button, bool down) {
    if (isDesktopKey(button)) {
        if (down) pushInput(buttonEvent(button, true));
        return;
    }
    if (button < 0 || button >= padButtonCount || devices.pageHeld[button] == down) return;
    // The page's d-pad is one 8-way stick: a new direction replaces the one held, so the
    // finger slides between directions without two ever held together.
    if (down && button <= ButtonUpRight)
        for (int way = ButtonUp; way <= ButtonUpRight; ++way)
            devices.pageHeld[way] = false;
    devices.pageHeld[button] = down;
    devices.gamepadInputLast = false;
    resolvePad();
}

void releasePageButtons() {
    for (bool& held : devices.pageHeld)
        held = false;
    resolvePad();
}

// The page's way in: pentacove_press(button, 1) and (button, 0) as its controls go down and up.
PAGE_EXPORT void pentacove_press(int button, int down) {
    pressPageButton(button, down != 0);
}

PAGE_EXPORT void pentacove_release_all() {
    releasePageButtons();
}

// The page's pointer at (x, y) of the 320x240 picture: `action` 0 moves, 1 presses, 2 lets go
// (`button` 1 left, 2 middle, 3 right), 3 turns the wheel (`button` +1 away, -1 towards);
// `shift` is Shift held, `finger` a touch rather than a mouse.
PAGE_EXPORT void pentacove_pointer(int action, int button, int x, int y, int shift, int finger) {
    static const PointerAction actions[] = {PointerAction::Move, PointerAction::Press,
                                            PointerAction::Release, PointerAction::Wheel};
    static const PointerButton buttons[] = {PointerButton::None, PointerButton::Left,
                                            PointerButton::Middle, PointerButton::Right};
    if (action < 0 || action > 3) return;
    PointerEvent pointer;
    pointer.action = actions[action];
    if (action == 1 || action == 2) {
        if (button < 1 || button > 3) return;
        pointer.button = buttons[button];
    }
    if (action == 3) pointer.wheel = button > 0 ? 1 : -1;
    pointer.x = x;
    pointer.y = y;
    pointer.shift = shift != 0;
    pointer.finger = finger != 0;
    takePagePointer(pointer);
}
