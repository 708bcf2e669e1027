// Drawing the board: block pictures for shapes, border pictures for the frame.
#include "puzzle/BoardDrawing.h"

#include "app/GameContext.h"
#include "app/ScreenOps.h"

namespace {

SDL_Surface* cellImage(int32_t value) {
    if (value > 0 && value <= blockImageCount) return gameContext.blockImages[value - 1];
    if (value < 0 && -value <= borderImageCount) return gameContext.borderImages[-value - 1];
    return nullptr;
}

} // namespace

void drawBoard() {
    // The held layer comes second so a carried shape is always drawn over the frame.
    for (int layer = boardLayer; layer <= heldLayer; ++layer)
        for (int x = boardColumns - 1; x >= 0; --x)
            for (int y = boardRows - 1; y >= 0; --y)
                blitImage(cellImage(gameContext.board[layer][x][y]), nullptr,
                          gridLeft + cellSize * x, gridTop + cellSize * y);
}
