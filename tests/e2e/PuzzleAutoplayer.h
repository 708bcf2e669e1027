// Plays a puzzle room through the pad: plans a covering with the solver, then each frame
// picks the one button that brings the room a step nearer to it.
#pragma once
#include <map>

#include "Polyomino.h"
#include "puzzle/Board.h"

class PuzzleAutoplayer {
  public:
    // Plans the room now on the board; false when the solver finds no covering.
    bool plan(const BoardCells& board, int roomNumber);
    // Or follows a plan made elsewhere (the game's hints): shape id -> the cells it ends on.
    void follow(const std::map<int, Shape>& planned) { targets = planned; }

    // The button to tap in the next frame, given what the screen shows now; -1 for none.
    int nextButton(const BoardCells& board, int handColumn, int handRow, bool shapeHeld) const;

  private:
    int pickUpButton(const BoardCells& board, int handColumn, int handRow) const;
    int carryButton(const BoardCells& board) const;
    std::map<int, Shape> targets; // shape id -> the cells it ends on
};

// The shape's cells on one layer of the board.
Shape cellsWithId(const BoardCells& board, int layer, int id);
