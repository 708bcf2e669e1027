// The player's actions on a room in play: picking up, dropping, turning, mirroring, moving.
#include "puzzle/PuzzleState.h"

#include "platform/Buttons.h"
#include "puzzle/SolvedTest.h"

namespace {
// Every held direction moves the carried shape, in this order; a diagonal is two single moves,
// each refused on its own at the edge, so a diagonal slides along an edge it touches.
struct CarriedMove {
    int button;
    MoveDirection first;
    int moves;
    MoveDirection second;
};
constexpr CarriedMove carriedMoves[] = {
    {ButtonRight, MoveDirection::Right, 1, MoveDirection::Right},
    {ButtonLeft, MoveDirection::Left, 1, MoveDirection::Left},
    {ButtonUp, MoveDirection::Up, 1, MoveDirection::Up},
    {ButtonDown, MoveDirection::Down, 1, MoveDirection::Down},
    {ButtonUpRight, MoveDirection::Right, 2, MoveDirection::Up},
    {ButtonUpLeft, MoveDirection::Left, 2, MoveDirection::Up},
    {ButtonDownRight, MoveDirection::Right, 2, MoveDirection::Down},
    {ButtonDownLeft, MoveDirection::Left, 2, MoveDirection::Down},
};
} // namespace

PuzzleOutcome pickUpShape(PuzzleState state) {
    if (!liftShape(state.board, state.hand.column, state.hand.row)) return {};
    state.hand.hidden = true;
    state.shapeHeld = true;
    return {SoundPickup, false};
}

PuzzleOutcome dropHeldShape(PuzzleState state) {
    if (heldShapeOverlaps(state.board)) return {SoundError, false};
    GridCell first = putDownHeldShape(state.board);
    if (first.column >= 0) { // an empty held layer leaves the hand where it was
        state.hand.column = first.column;
        state.hand.row = first.row;
    }
    state.shapeHeld = false;
    bool solved = isPuzzleSolved(state.board, state.roomNumber);
    state.hand.hidden = solved; // the hand stays hidden over the finished room
    return {SoundDrop, solved};
}

PuzzleOutcome pickUpOrDrop(PuzzleState state) {
    return state.shapeHeld ? dropHeldShape(state) : pickUpShape(state);
}

PuzzleOutcome turnCarriedShape(PuzzleState state) {
    if (!state.shapeHeld) return {};
    return {turnHeldShape(state.board) ? SoundRotate : SoundError, false};
}

PuzzleOutcome mirrorCarriedShape(PuzzleState state, FlipAxis axis) {
    if (!state.shapeHeld) return {};
    mirrorHeldShape(state.board, axis);
    return {SoundMirror, false};
}

void restartPuzzle(PuzzleState state) {
    state.hand = {handStartColumn, handStartRow, false};
    state.shapeHeld = false;
}

void stepPuzzleHand(PuzzleState state, const bool directionHeld[directionButtons]) {
    if (state.hand.hidden) return;
    GridCell next = stepHand({state.hand.column, state.hand.row}, directionHeld);
    state.hand.column = next.column;
    state.hand.row = next.row;
}

void moveCarriedShape(PuzzleState state, const bool directionHeld[directionButtons]) {
    if (!state.shapeHeld) return;
    for (const CarriedMove& move : carriedMoves) {
        if (!directionHeld[move.button]) continue;
        moveHeldShape(state.board, move.first);
        if (move.moves == 2) moveHeldShape(state.board, move.second);
    }
}
