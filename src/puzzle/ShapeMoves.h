// What the player does to the shapes on the board: lift, put down, turn and mirror.
#pragma once
#include "puzzle/Board.h"

// The bounding box of the carried shape's cells; empty() when nothing is carried.
struct ShapeBox {
    int minX, maxX, minY, maxY;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
    bool empty() const { return maxX < minX; }
};

enum class FlipAxis { TopBottom, LeftRight };

ShapeBox heldShapeBox(const BoardCells& board);

// Moves every board cell of the shape under (column, row) into the held layer. Returns false,
// changing nothing, when the cell is empty or a border cell.
bool liftShape(BoardCells& board, int column, int row);

// True when a carried block lies on a border cell or on another block.
bool heldShapeOverlaps(const BoardCells& board);

// Copies the carried shape into the board layer, columns from 19 down and rows from 15 down,
// and returns the first cell copied: the lowest cell of the shape's rightmost column.
// The caller checks heldShapeOverlaps first.
GridCell putDownHeldShape(BoardCells& board);

// Where a quarter turn clockwise would put the top-left corner of the turned box.
GridCell turnedBoxCorner(const ShapeBox& box);

// A quarter turn clockwise. Returns false, changing nothing, when a turned cell would leave
// the grid; cells of the board layer do not stop a turn.
bool turnHeldShape(BoardCells& board);

// Mirrors the carried shape inside its own box; never refused.
void mirrorHeldShape(BoardCells& board, FlipAxis axis);
