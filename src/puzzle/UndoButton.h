// The room's undo button, under the left row of marks: shown once the pointer has been used.
#pragma once
#include "app/PointerTable.h"

constexpr PointerArea undoButtonArea = {1, 225, 36, 14};

void drawUndoButton();
