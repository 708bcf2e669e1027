// Drawing the board's two layers onto the back surface.
#pragma once

// The board layer, then the carried shape over it, each cell at (40 + 12x, 34 + 12y).
void drawBoard();
