// The puzzle grid: two layers of 20x16 cells, the resting board and the carried shape.
#pragma once
#include <cstdint>
#include <string>

constexpr int boardColumns = 20, boardRows = 16;
// Layer 0 holds the frame and the resting shapes, layer 1 the one shape being carried.
constexpr int boardLayer = 0, heldLayer = 1;
// Cell values: 0 empty, 1..13 a block of that shape, -1..-7 a border cell.
constexpr int lowestCellValue = -7, highestCellValue = 13;
// Indexed [layer][column][row]: the 16 cells of one column are consecutive.
using BoardCells = int32_t[2][boardColumns][boardRows];

// Cell (x, y) of the grid, and the hand pointing at it, are drawn with their top-left corner at
// (gridLeft + cellSize * x, gridTop + cellSize * y) of the picture.
constexpr int gridLeft = 40, gridTop = 34, cellSize = 12;

struct GridCell {
    int column, row;
};

enum class MoveDirection { Right, Left, Up, Down };

inline bool isInsideGrid(int x, int y) {
    return x >= 0 && x < boardColumns && y >= 0 && y < boardRows;
}

void clearBoard(BoardCells& board);

// Shifts the carried shape one cell unless it touches that edge; the line on the opposite
// edge is emptied either way. The board layer is never looked at.
void moveHeldShape(BoardCells& board, MoveDirection direction);

// Both layers as text, one grid row per line, for test failure messages and tools:
// "." empty, a number for a block, "#n" for a border cell of image n.
std::string boardText(const BoardCells& board);
