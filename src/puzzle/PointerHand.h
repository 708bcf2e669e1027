// The pointer as the room's hand: over the grid the hand goes to the cell under it, a press on
// a shape picks it up, the carried shape follows with the cell it was taken by (its grip)
// under the pointer, and a release after a drag puts it down. Only the room's own actions
// change the board: this says where to act and when.
#pragma once
#include "puzzle/PuzzleState.h"

// The grid cell under a place of the picture, kept inside the grid.
GridCell gridCellAt(int x, int y);

class PointerHand {
  public:
    // The pointer over a cell: the carried shape follows it (one cell at a time, as the stick
    // moves it, stopped by the grid's edge); without one, the hand goes there (only from
    // inside the grid). A finger holds the shape with its lowest block two cells above it, so
    // that the finger hides none of it.
    void point(PuzzleState state, int x, int y, bool finger = false);
    // A press of the left button on the grid; it acts as A next (pick up or put down).
    void press(PuzzleState state);
    // After A: the shape just picked up is gripped by the hand's cell.
    void pickedUp(PuzzleState state);
    // The carried shape was turned (a quarter clockwise) or mirrored: the grip turns with it.
    void turned(const BoardCells& board);
    void mirrored(const BoardCells& board, FlipAxis axis);
    // The left button let go: true when it is to act as A (a shape picked up by this press
    // and dragged to another cell is put down).
    bool release(PuzzleState state);

  private:
    GridCell grip{0, 0}; // from the carried shape's box's top-left corner
    GridCell pressCell{-1, -1};
    bool pressing = false;
    bool pickedByPress = false;
    bool dragged = false;
};
