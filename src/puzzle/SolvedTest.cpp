// The solved test, on the board layer alone.
#include "puzzle/SolvedTest.h"

namespace {

// Rooms 17 and 32 reach the edge of the grid, where no frame can close them.
bool isFixedAreaRoom(int roomNumber) {
    return roomNumber == 17 || roomNumber == 32;
}

// Any number other than 17 gets the area of room 32, so callers check isFixedAreaRoom first.
bool inFixedArea(int roomNumber, int x, int y) {
    if (roomNumber == 17) return y >= 6 && y <= 8;
    return (x >= 7 && x <= 9 && y <= 14) || (x >= 10 && x <= 14 && y >= 6 && y <= 8);
}

bool isBorder(const BoardCells& board, int x, int y) {
    return board[boardLayer][x][y] < 0;
}

// Steps before testing, so the starting cell itself does not count. Blocks and empty cells do not
// stop the walk. One of dx and dy must be nonzero, or the loop would not end.
bool borderAlong(const BoardCells& board, int x, int y, int dx, int dy) {
    for (x += dx, y += dy; isInsideGrid(x, y); x += dx, y += dy)
        if (isBorder(board, x, y)) return true;
    return false;
}

bool isEnclosed(const BoardCells& board, int x, int y) {
    return !isBorder(board, x, y) && borderAlong(board, x, y, -1, 0) &&
           borderAlong(board, x, y, 1, 0) && borderAlong(board, x, y, 0, -1) &&
           borderAlong(board, x, y, 0, 1);
}

} // namespace

bool isAreaCell(const BoardCells& board, int roomNumber, int x, int y) {
    if (isFixedAreaRoom(roomNumber)) return inFixedArea(roomNumber, x, y);
    return isEnclosed(board, x, y);
}

// The cell value is tested first, so the four walks of isEnclosed are spared for cells that hold a
// block. Border cells are negative and pass that first test, but isEnclosed then rejects them.
bool isPuzzleSolved(const BoardCells& board, int roomNumber) {
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (board[boardLayer][x][y] <= 0 && isAreaCell(board, roomNumber, x, y)) return false;
    return true;
}
