// The room's moves, newest last, so that the player can take them back one by one to the
// room's start: a put-down goes back to where the shape was picked up, a turn or mirror of
// the carried shape is turned back. The room's clock is no part of it.
#pragma once
#include <vector>

#include "puzzle/PuzzleState.h"

class RoomUndo {
  public:
    // A shape was picked up; `before` is the board as it was, `hand` the hand before it.
    void notePickUp(const BoardCells& before, const HandPlace& hand);
    // The carried shape was turned or mirrored (`sound` plays as it is turned back); `before`
    // is the board before it.
    void noteChange(const BoardCells& before, const BoardCells& after, SoundId sound);
    // The carried shape was put down: its turns go with the carrying, taken back in one step.
    void notePutDown();
    // The room starts again.
    void clear() { steps.clear(); }
    bool empty() const { return steps.empty(); }
    size_t size() const { return steps.size(); }

    // Takes the newest move back; the error sound when there is none.
    PuzzleOutcome takeBack(PuzzleState state);

  private:
    using Layer = int32_t[boardColumns][boardRows];
    struct Step {
        bool carry;  // a pick-up (with what followed until the put-down), or a turn
        bool placed; // a carry that ended in a put-down
        int32_t cells[boardColumns][boardRows]; // carry: the board layer; turn: the held layer
        HandPlace hand;                         // carry: the hand before the pick-up
        ShapeBox boxAfter; // turn: where the turned shape's box was just after it
        SoundId sound;     // turn: the sound of turning it back
    };
    std::vector<Step> steps;
};
