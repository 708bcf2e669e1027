// Screens' button pump: the frame's input events, the desktop's overlays first, then button
// presses and releases to the screen, volume handled once.
#include "app/ButtonPump.h"

#include "app/GameStart.h"
#include "app/ScreenOps.h"
#include "desktop/overlays/Overlays.h"
#include "platform/Buttons.h"
#include "platform/ComboHold.h"
#include "platform/Frame.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pad.h"
#include "platform/input/Pointer.h"

namespace {
bool takeVolumePress(VolumeButtons volume, const ButtonEvent& event) {
    if (volume != VolumeButtons::Volume || !event.down) return false;
    if (event.button == ButtonVolumeUp)
        volumeUp();
    else if (event.button == ButtonVolumeDown)
        volumeDown();
    else
        return false;
    return true;
}

// What the game itself does with an event the overlays left: a quit ends it; a button event
// is the screen's (false for anything else).
bool buttonOf(const InputEvent& event, ButtonEvent& button) {
    if (event.kind == InputKind::Quit) quitGame();
    if (event.kind != InputKind::ButtonDown && event.kind != InputKind::ButtonUp) return false;
    button = ButtonEvent{event.button, event.kind == InputKind::ButtonDown};
    return true;
}
bool handheldQuitOn = false;
ComboHold handheldQuit(handheldQuitFrames);
int handheldQuitFrame = -1;

// Counted once a frame, however often a screen pumps in it: the pair's second is 25 frames.
void watchHandheldQuit() {
    if (!handheldQuitOn || presentedFrames() == handheldQuitFrame) return;
    handheldQuitFrame = presentedFrames();
    if (handheldQuit.step(padButtonHeld(ButtonSelect) && padButtonHeld(ButtonStart))) quitGame();
}
} // namespace

void setHandheldQuit(bool on) {
    handheldQuitOn = on;
    handheldQuit = ComboHold(handheldQuitFrames);
    handheldQuitFrame = -1;
}

void pumpButtons(VolumeButtons volume, const std::function<void(ButtonEvent)>& take,
                 DesktopKeys keys, const PointerTake& pointer) {
    InputEvent event;
    // An overlay asked for stops the taking: what follows it is the overlay's.
    while (!overlayAsked() && nextInput(event)) {
        ButtonEvent button{};
        if (overlayResponder(event)) continue;
        if (event.kind == InputKind::Pointer) {
            if (pointer) pointer(event.pointer);
            continue;
        }
        if (!buttonOf(event, button)) continue;
        if (isDesktopKey(button.button) && !(keys & desktopKeyBit(button.button))) continue;
        if (!takeVolumePress(volume, button)) take(button);
    }
    watchHandheldQuit();
    // The help or the pause panel asked for in this frame runs now, over the last picture.
    runPendingOverlays();
}

void dropOnePendingEvent() {
    dropFirstPadEvent();
}

void screenDrawsPointer(bool drawn) {
    setPointerDrawnByScreen(drawn);
}

bool pointerWasUsed() {
    return pointerUsed();
}
