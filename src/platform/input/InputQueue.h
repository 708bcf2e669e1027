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
    Pointer,     // the mouse (or a finger, in the browser) moved, pressed, let go or wheeled
};

// What the pointer did, in the game's 320x240 pixels.
enum class PointerAction { Move, Press, Release, Wheel };
enum class PointerButton { None, Left, Middle, Right };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    PointerButton button = PointerButton::None; // Press, Release
    int x = 0, y = 0;                           // on the picture, clamped to it
    int wheel = 0;                              // Wheel: +1 away from the player, -1 towards
    bool shift = false;                         // Shift held at the press or the turn
    bool finger = false;                        // a touch (the page says so), not a mouse
};

// Where a Key event came from.
enum class InputDevice { Keyboard, Gamepad, Script };

struct InputEvent {
    InputKind kind = InputKind::ButtonDown;
    int button = noButton;                      // ButtonDown, ButtonUp
    bool down = false;                          // Key
    int key = 0;                                // Key from the keyboard: its SDLKey
    InputDevice device = InputDevice::Keyboard; // Key
    PointerEvent pointer;                       // Pointer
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

inline InputEvent pointerEvent(const PointerEvent& pointer) {
    InputEvent event;
    event.kind = InputKind::Pointer;
    event.pointer = pointer;
    return event;
}
