// The desktop's overlays over any screen: the controls help and the pause panel. While one is
// open the screen under it is frozen (it gets no frame, no button and no time) and the
// window shows a dimmed copy of its last picture with the panel over it.
#pragma once
#include "platform/input/InputQueue.h"

// Sees each input event before the screen does, as a menu sees a key before the game: the
// help button and a lost focus ask for an overlay, focus and raw keys are noted. True when
// the event is the overlays' own (the screen never sees it).
bool overlayResponder(const InputEvent& event);
// Whether an overlay has been asked for in this frame (the pump then stops taking events:
// what follows is the overlay's).
bool overlayAsked();

// Opens what was asked for (F1, Guide, a lost focus), and the first-run help when it is due;
// returns when it has closed. The button pump calls this after each frame's buttons.
void runPendingOverlays();

// Whether a loss of focus after start asks for the pause panel (on by default).
void setPauseOnFocusLoss(bool on);

// The screen the state loop is running (a GameState), whose help the panel shows.
void setScreenUnderOverlays(int screen);

// An installed game's first run opens the help by itself in the first puzzle room it enters;
// `shown` is called as it opens (the desktop layer saves its file then).
void setFirstRunHelp(bool due, void (*shown)() = nullptr);
bool firstRunHelpDue();

// Whether an overlay is on the window now (for tests watching frames).
bool overlayShowing();
