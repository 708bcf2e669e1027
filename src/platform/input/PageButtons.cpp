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

// A finger on the picture: 0 moves, 1 touches, 2 lifts, at (x, y) of the 320x240 picture.
PAGE_EXPORT void pentacove_touch(int action, int x, int y) {
    static const PointerAction actions[] = {PointerAction::Move, PointerAction::Press,
                                            PointerAction::Release};
    if (action < 0 || action > 2) return;
    takeFinger(actions[action], x, y);
}
