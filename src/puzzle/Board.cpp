// The one-cell moves of the carried shape and a text picture of the board.
#include "puzzle/Board.h"

#include <cstdio>
#include <cstring>

namespace {

// Moves the carried shape by rewriting the held layer, and prints both layers as text. A move
// turns its direction into a step, checks whether a held block would leave the grid, then refills
// the layer from a snapshot of itself.
struct Step {
    int dx, dy;
};

Step stepOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Up:
        return {0, -1};
    case MoveDirection::Down:
        return {0, 1};
    }
    return {0, 0};
}

// The shape touches the edge when one of its cells would leave the grid.
bool touchesEdge(const BoardCells& board, Step step) {
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[heldLayer][x][y] != 0 && !isInsideGrid(x + step.dx, y + step.dy)) return true;
    return false;
}

// Cell values in the declared range all give three characters, so columns line up: 5 becomes "  5"
// and -3 becomes " #3".
std::string cellText(int32_t value) {
    char text[16];
    if (value == 0) return "  .";
    if (value < 0)
        std::snprintf(text, sizeof text, " #%d", -value);
    else
        std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

} // namespace

void clearBoard(BoardCells& board) {
    std::memset(board, 0, sizeof(BoardCells));
}

void moveHeldShape(BoardCells& board, MoveDirection direction) {
    Step step = stepOf(direction);
    bool shift = !touchesEdge(board, step);
    int32_t before[boardColumns][boardRows];
    // Reading from a copy matters: moving right in place would empty column 0 and then spread that
    // emptiness over every later column.
    std::memcpy(before, board[heldLayer], sizeof before);
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y) {
            // Each cell takes the value of the one behind it. For Right, column 5 takes column 4,
            // while column 0 has source -1 and is emptied.
            int fromX = x - step.dx, fromY = y - step.dy;
            if (!isInsideGrid(fromX, fromY))
                board[heldLayer][x][y] = 0; // the opposite edge line empties in both cases
            else if (shift)
                board[heldLayer][x][y] = before[fromX][fromY];
        }
    }
}

std::string boardText(const BoardCells& board) {
    std::string text;
    for (int layer = boardLayer; layer <= heldLayer; ++layer) {
        text += layer == boardLayer ? "board layer:\n" : "held layer:\n";
        for (int y = 0; y < boardRows; ++y) {
            for (int x = 0; x < boardColumns; ++x)
                text += cellText(board[layer][x][y]);
            text += '\n';
        }
    }
    return text;
}
