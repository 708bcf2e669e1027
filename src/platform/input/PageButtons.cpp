// The page's on-screen controls as a device of pad 0, and the functions the page calls: its
// buttons, and whether the pointer is a finger.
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
        if (down && button != ButtonContinue && button != ButtonDaily)
            pushInput(buttonEvent(button, true));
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

// 1 while the page's pointer is a finger, 0 for a mouse.
PAGE_EXPORT void pentacove_finger(int finger) {
    setPointerIsFinger(finger != 0);
}
