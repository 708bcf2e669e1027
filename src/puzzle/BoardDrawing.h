// Drawing the board's two layers onto the back surface.
#pragma once

// Cell (x, y) of the grid, and the hand pointing at it, are drawn with their top-left corner at
// (gridLeft + cellSize * x, gridTop + cellSize * y) of the back surface.
constexpr int gridLeft = 40, gridTop = 34, cellSize = 12;

// The board layer, then the carried shape over it.
void drawBoard();
