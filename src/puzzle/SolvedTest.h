// The solved test: every cell of the room's area holds a block.
#pragma once
#include "puzzle/Board.h"

// Whether cell (x, y) belongs to the area the player must fill: the fixed areas of rooms 17
// and 32, and in every other room an enclosed cell (not a border cell, with border cells
// somewhere to its left, right, above and below).
bool isAreaCell(const BoardCells& board, int roomNumber, int x, int y);

// True when no area cell of the board layer is without a block.
bool isPuzzleSolved(const BoardCells& board, int roomNumber);
