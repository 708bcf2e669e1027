// The one queue of input events: every device, the window and the test script put what
// happened here, in order, and the game's pump takes it from here.
#pragma once
#include "platform/Buttons.h"

enum class InputKind {
    ButtonDown, // pad 0's buttons (0-18), and the desktop's hint and help buttons (19, 20)
    ButtonUp,
    Key,         // a key or a gamepad control went down or up, whatever it is bound to
    FocusLost,   // the window lost the input focus, or was minimised
    FocusGained, // the window has the focus again
    Quit,        // the window was closed, or a quit signal arrived
};

// Where a Key event came from.
enum class InputDevice { Keyboard, Gamepad, Script };

struct InputEvent {
    InputKind kind = InputKind::ButtonDown;
    int button = noButton;                      // ButtonDown, ButtonUp
    bool down = false;                          // Key
    int key = 0;                                // Key from the keyboard: its SDLKey
    InputDevice device = InputDevice::Keyboard; // Key
};

// The next event, reading the devices (the script's presses due now first, then the device
// events one at a time) only when none is waiting; false when nothing has happened.
bool nextInput(InputEvent& event);
void pushInput(const InputEvent& event);
// Drops every waiting event (an overlay's closing, a test's reset).
void clearInput();
// Drops the first waiting event of pad 0's own buttons, after reading every device: each
// screen does this as it starts, so that the press that ended the screen before is not seen
// again. Every other event stays in the queue.
void dropFirstPadEvent();

inline InputEvent buttonEvent(int button, bool down) {
    InputEvent event;
    event.kind = down ? InputKind::ButtonDown : InputKind::ButtonUp;
    event.button = button;
    return event;
}
