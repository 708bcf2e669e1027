// The state of a room in play and the player's actions on it, as pure functions: each changes
// the state and says what happened; the puzzle screen plays the sound and changes screens.
#pragma once
#include <cstdint>
#include <optional>

#include "app/AudioIds.h"
#include "puzzle/Board.h"
#include "puzzle/HandStep.h"
#include "puzzle/ShapeMoves.h"

// Where the hand points on the grid, and whether it shows (it hides while a shape is carried).
struct HandPlace {
    int32_t column = 0;
    int32_t row = 0;
    bool hidden = false;
};

// Everything play changes in a room. The game keeps the parts in its context (board,
// handCursor, shapeHeld); the screen hands them over together.
struct PuzzleState {
    BoardCells& board;
    HandPlace& hand;
    bool& shapeHeld;
    int roomNumber;
};

// What an action did: the sound to play, if any, and whether the room is now solved.
struct PuzzleOutcome {
    std::optional<SoundId> sound;
    bool solved = false;
};

constexpr int handStartColumn = 10, handStartRow = 8;

// Takes up the shape under the hand (pickup sound, hand hidden); nothing on an empty cell.
PuzzleOutcome pickUpShape(PuzzleState state);
// Puts the carried shape down where it overlaps nothing (the hand comes back on its lowest
// cell of its rightmost column), or refuses with the error sound. A solved room keeps the
// hand hidden.
PuzzleOutcome dropHeldShape(PuzzleState state);
// The action button: pick up or put down.
PuzzleOutcome pickUpOrDrop(PuzzleState state);
// A quarter turn clockwise, or the error sound at the grid's edge. Only while carrying.
PuzzleOutcome turnCarriedShape(PuzzleState state);
// Mirrors the carried shape, with the mirror sound. Only while carrying.
PuzzleOutcome mirrorCarriedShape(PuzzleState state, FlipAxis axis);
// After the level file is read again: the hand at its start and nothing carried.
void restartPuzzle(PuzzleState state);
// One frame of held direction buttons (0..7): the hand steps, unless hidden.
void stepPuzzleHand(PuzzleState state, const bool directionHeld[directionButtons]);
// One frame of held direction buttons: the carried shape moves, if one is carried.
void moveCarriedShape(PuzzleState state, const bool directionHeld[directionButtons]);
