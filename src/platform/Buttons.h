// The console's button numbers, as the game names them.
#pragma once

enum PadButton : int {
    ButtonUp = 0,
    ButtonUpLeft = 1,
    ButtonLeft = 2,
    ButtonDownLeft = 3,
    ButtonDown = 4,
    ButtonDownRight = 5,
    ButtonRight = 6,
    ButtonUpRight = 7,
    ButtonStart = 8,
    ButtonSelect = 9,
    ButtonL = 10,
    ButtonR = 11,
    ButtonA = 12,
    ButtonB = 13,
    ButtonX = 14,
    ButtonY = 15,
    ButtonVolumeUp = 16,
    ButtonVolumeDown = 17,
    ButtonStickClick = 18,
};

constexpr int padButtonCount = 19;

// Beyond the console's buttons: the desktop's hint key (H), which only the puzzle room takes.
constexpr int ButtonHint = 19;
// The desktop's help key (F1, a gamepad's Guide button) in a script: it opens and closes the
// controls help, which is no button of any screen.
constexpr int ButtonHelp = 20;
// The desktop's undo (U, Ctrl+Z, the room's undo button): only the puzzle room takes it.
constexpr int ButtonUndo = 21;
// The desktop's title keys: continue where the player left off (C) and today's room (D).
constexpr int ButtonContinue = 22;
constexpr int ButtonDaily = 23;
constexpr int noButton = -1;

// The desktop's own keys, past the console's buttons: presses only, holding nothing, and
// taken only by a screen whose table lists them.
inline bool isDesktopKey(int button) {
    return button >= ButtonHint && button <= ButtonDaily;
}

// The stick is 8-way: a direction given as dx, dy (each -1, 0 or 1, y down) becomes exactly
// one of buttons 0-7, or none when the stick is centred.
int stickButton(int dx, int dy);
