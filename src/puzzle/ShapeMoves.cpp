// Lifting, putting down, turning and mirroring the carried shape, on plain board cells.
#include "puzzle/ShapeMoves.h"

#include <algorithm>
#include <cstring>

namespace {

using Layer = int32_t[boardColumns][boardRows];

// The turn and the mirror copy a whole scratch layer back, so each cell they do not write must
// already be 0. The reference parameter keeps the array type, so sizeof(Layer) covers the full
// grid.
void clearLayer(Layer& layer) {
    std::memset(layer, 0, sizeof(Layer));
}

} // namespace

ShapeBox heldShapeBox(const BoardCells& board) {
    // The bounds start inside out, so the first carried cell replaces all four. With nothing
    // carried, maxX stays -1, below minX, which is what empty() tests.
    ShapeBox box{boardColumns, -1, boardRows, -1};
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y) {
            if (board[heldLayer][x][y] == 0) continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

bool liftShape(BoardCells& board, int column, int row) {
    // The id is kept in a local because the loop zeroes the cell it was read from. Cells are
    // matched by id over the whole grid, whether or not they touch.
    int32_t id = board[boardLayer][column][row];
    if (id <= 0) return false;
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y) {
            if (board[boardLayer][x][y] == id) {
                board[heldLayer][x][y] = id;
                board[boardLayer][x][y] = 0;
            }
        }
    }
    return true;
}

bool heldShapeOverlaps(const BoardCells& board) {
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[heldLayer][x][y] != 0 && board[boardLayer][x][y] != 0) return true;
    return false;
}

GridCell putDownHeldShape(BoardCells& board) {
    GridCell first{-1, -1};
    for (int x = boardColumns - 1; x >= 0; --x) {
        for (int y = boardRows - 1; y >= 0; --y) {
            if (board[heldLayer][x][y] == 0) continue;
            // The column stays -1 until the first carried cell is met, so later cells do not
            // replace it, and {-1, -1} comes back when nothing is carried.
            if (first.column < 0) first = {x, y};
            board[boardLayer][x][y] = board[heldLayer][x][y];
            board[heldLayer][x][y] = 0;
        }
    }
    return first;
}

// The placements bring a 5x1, 4x2, 3x2 or 3x1 box back to where it was after two turns.
GridCell turnedBoxCorner(const ShapeBox& box) {
    int w = box.width(), h = box.height();
    if (w == h) return {box.minX, box.minY};
    if (w > h) {
        // A 5x1 box has half = 2, so its corner moves by (4 - 2, -2) = (+2, -2). The resulting 1x5
        // box takes the branch below and moves by (-2, +2), back to the start.
        int half = (w - 1) / 2;
        return {box.minX + (w - h) - half, box.minY - half};
    }
    int half = (h - 1) / 2;
    // Turning a 3x2 box moves its corner by (0, -1), since w - h and half are both 1. Without the
    // nudge, the 2x3 box would then move by (-1, +1) and end one column to the left.
    int nudge = (w == 2 && h == 3) ? 1 : 0;
    return {box.minX + nudge - half, box.minY + half};
}

bool turnHeldShape(BoardCells& board) {
    ShapeBox box = heldShapeBox(board);
    // Nothing carried counts as a turn that worked, and the inside-out bounds never reach the
    // corner arithmetic.
    if (box.empty()) return true;
    GridCell corner = turnedBoxCorner(box);
    int h = box.height();
    // The turned shape is built apart from the board, so a refusal halfway leaves the held layer
    // as it was, and no cell is overwritten before it is read.
    Layer turned;
    clearLayer(turned);
    for (int x = box.minX; x <= box.maxX; ++x) {
        for (int y = box.minY; y <= box.maxY; ++y) {
            if (board[heldLayer][x][y] == 0) continue;
            // Box cell (i, j) goes to (h - 1 - j, i) of the turned box.
            int newX = corner.column + (h - 1 - (y - box.minY));
            // For a 3x2 box at (4, 5) the corner is (4, 4): cell (4, 5) goes to (5, 4) and cell
            // (6, 6) goes to (4, 6).
            int newY = corner.row + (x - box.minX);
            // This must come before the write, as it also keeps the indices within the scratch
            // layer.
            if (!isInsideGrid(newX, newY)) return false;
            turned[newX][newY] = board[heldLayer][x][y];
        }
    }
    std::memcpy(board[heldLayer], turned, sizeof(Layer));
    return true;
}

void mirrorHeldShape(BoardCells& board, FlipAxis axis) {
    ShapeBox box = heldShapeBox(board);
    Layer mirrored;
    clearLayer(mirrored);
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y) {
            if (board[heldLayer][x][y] == 0) continue;
            // The sum of the two bounds minus a coordinate reflects it within the box: with rows 5
            // to 7, row 5 goes to 7 and row 6 stays. The result cannot leave the box, so no grid
            // check is needed.
            if (axis == FlipAxis::TopBottom)
                mirrored[x][box.minY + box.maxY - y] = board[heldLayer][x][y];
            else
                mirrored[box.minX + box.maxX - x][y] = board[heldLayer][x][y];
        }
    }
    std::memcpy(board[heldLayer], mirrored, sizeof(Layer));
}
