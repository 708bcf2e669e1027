// The one place screens take their button events from: each frame's presses and releases from
// the input queue, after the desktop's overlays have seen them, with the volume buttons
// handled here for every screen that has them.
#pragma once
#include <functional>

#include "platform/Buttons.h"
#include "platform/input/InputQueue.h"

struct ButtonEvent {
    int button;
    bool down; // a press; false for a release
};

// What the volume buttons 16 and 17 do on a screen.
enum class VolumeButtons {
    Volume,  // they change the volume and are not passed on (every screen but the intro)
    Buttons, // they are buttons like any other (the intro, where any button leaves)
};

// Which of the desktop's own keys (isDesktopKey) a screen takes, one bit each: the hint and
// undo keys only in the puzzle room, the title keys only on the title.
using DesktopKeys = unsigned;
constexpr DesktopKeys desktopKeyBit(int button) {
    return 1u << (button - ButtonHint);
}

// What the screen does with the pointer's events; none drops them.
using PointerTake = std::function<void(const PointerEvent&)>;

// Takes every event waiting this frame, in order: the overlays see each first (the help and
// pause panels open after the pump), a quit ends the game, a volume press changes the volume
// (when the screen has volume buttons), every other press and every release goes to `take`.
// Presses of the desktop keys in `keys` go to `take` too; the others are dropped. The pointer's
// events go to `pointer`, in their place among the buttons.
void pumpButtons(VolumeButtons volume, const std::function<void(ButtonEvent)>& take,
                 DesktopKeys keys = 0, const PointerTake& pointer = nullptr);

// Whether the screen draws the pointer itself (the puzzle room's hand): the system pointer
// then stays hidden.
void screenDrawsPointer(bool drawn);
// Whether the pointer has been used since the game started.
bool pointerWasUsed();

// Takes one pending event and drops it: each screen does this as it starts, so a press that
// ended the screen before is not seen again.
void dropOnePendingEvent();

// On a handheld, Select and Start held together for a second (handheldQuitFrames) quit the
// game through its normal shut-down, from any screen that pumps its buttons. Off on a desktop.
constexpr int handheldQuitFrames = 25;
void setHandheldQuit(bool on);
