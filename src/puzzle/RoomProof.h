// The checks a room's proof is made of, shared by the room pack loader and levelcheck.
#pragma once
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/solver/ExactCover.h"

// The number of 4-connected pieces of a set of cells: the hand picks up one id at a time, so a
// shape in two pieces is two shapes the game cannot tell apart.
int pieceCount(const Shape& cells);

// The covering (pieces by index into `ids`, the shapes' ids) laid on a copy of the board, the
// shapes lifted from their places, passes the game's own solved test; and the board without it
// does not (an empty area must not count).
bool coveringPassesSolvedTest(const BoardCells& board, int roomNumber, const std::vector<int>& ids,
                              const std::vector<PlacedPiece>& covering);
