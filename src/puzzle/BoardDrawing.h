// Drawing the board's two layers onto the back surface.
#pragma once

#include "puzzle/Board.h"

// The board layer, then the carried shape over it.
void drawBoard();
