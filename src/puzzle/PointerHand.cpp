// The room's hand led by the pointer: the hand's place, the carried shape's grip, the drag.
#include "puzzle/PointerHand.h"

namespace {
// Rows between a finger and the lowest block of the shape it carries.
constexpr int fingerGap = 2;

int clampTo(int value, int limit) {
    return value < 0 ? 0 : value >= limit ? limit - 1 : value;
}

bool insideGrid(int x, int y) {
    return x >= gridLeft && y >= gridTop && x < gridLeft + cellSize * boardColumns &&
           y < gridTop + cellSize * boardRows;
}

// Moves the carried shape one cell at a time until its box's corner is at (x, y), or the
// grid's edge stops it.
void carryTo(BoardCells& board, int x, int y) {
    for (int step = 0; step < boardColumns + boardRows; ++step) {
        ShapeBox box = heldShapeBox(board);
        if (box.empty()) return;
        MoveDirection way;
        if (box.minX < x && box.maxX < boardColumns - 1)
            way = MoveDirection::Right;
        else if (box.minX > x && box.minX > 0)
            way = MoveDirection::Left;
        else if (box.minY < y && box.maxY < boardRows - 1)
            way = MoveDirection::Down;
        else if (box.minY > y && box.minY > 0)
            way = MoveDirection::Up;
        else
            return;
        moveHeldShape(board, way);
    }
}
} // namespace

GridCell gridCellAt(int x, int y) {
    return {clampTo((x - gridLeft) / cellSize, boardColumns),
            clampTo((y - gridTop) / cellSize, boardRows)};
}

void PointerHand::point(PuzzleState state, int x, int y, bool finger) {
    GridCell cell = gridCellAt(x, y);
    if (pressing && (cell.column != pressCell.column || cell.row != pressCell.row)) dragged = true;
    if (state.shapeHeld) {
        int top = cell.row - grip.row;
        if (finger) {
            // The row under the finger, beyond the grid too: from the strip under the grid
            // (or below the picture) the shape still reaches the lowest row.
            int row = (y - gridTop) / cellSize;
            top = row - fingerGap - (heldShapeBox(state.board).height() - 1);
        }
        carryTo(state.board, cell.column - grip.column, top);
        return;
    }
    if (!insideGrid(x, y) || state.hand.hidden) return;
    state.hand.column = cell.column;
    state.hand.row = cell.row;
}

void PointerHand::press(PuzzleState state) {
    pressing = true;
    dragged = false;
    pickedByPress = !state.shapeHeld;
    pressCell = {state.hand.column, state.hand.row};
    if (state.shapeHeld) {
        ShapeBox box = heldShapeBox(state.board);
        pressCell = {box.minX + grip.column, box.minY + grip.row};
    }
}

void PointerHand::pickedUp(PuzzleState state) {
    ShapeBox box = heldShapeBox(state.board);
    if (box.empty()) return;
    grip = {state.hand.column - box.minX, state.hand.row - box.minY};
}

void PointerHand::turned(const BoardCells& board) {
    ShapeBox box = heldShapeBox(board); // after the turn: its width was the height before
    grip = {box.width() - 1 - grip.row, grip.column};
}

void PointerHand::mirrored(const BoardCells& board, FlipAxis axis) {
    ShapeBox box = heldShapeBox(board);
    if (axis == FlipAxis::LeftRight)
        grip.column = box.width() - 1 - grip.column;
    else
        grip.row = box.height() - 1 - grip.row;
}

bool PointerHand::release(PuzzleState state) {
    bool putDown = pressing && pickedByPress && dragged && state.shapeHeld;
    pressing = false;
    return putDown;
}
