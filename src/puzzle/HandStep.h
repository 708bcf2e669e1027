// The hand's step rule: which way one frame of held direction buttons moves it.
#pragma once
#include "puzzle/Board.h"

constexpr int directionButtons = 8; // buttons 0..7: up, up-left, left, down-left, down, ...

// The first held button in the order 0, 4, 2, 6, 7, 1, 5, 3 decides the step, even when the
// step cannot be taken; each part of a diagonal is taken only if it stays on the grid.
GridCell stepHand(GridCell hand, const bool directionHeld[directionButtons]);
