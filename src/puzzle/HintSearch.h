// Hints from the game's own solver: how the room can be finished from where it stands, or
// which shape stands in the way.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/Board.h"

// A shape of the room and the cells it covers.
struct ShapePlace {
    int shape = 0; // id 1..13
    std::vector<GridCell> cells;
};

// What the hints need to know of the play so far: the order shapes were put down in, and
// where the carried shape was picked up.
struct PlayMemory {
    std::vector<int> dropOrder; // ids, the most recently put down last
    ShapePlace carried;         // shape 0 when nothing is carried
};

// Before the pick-up action, the shape under the hand; after it, notes what was lifted or
// put down (nothing when the action did neither).
void notePickUpOrDrop(PlayMemory& memory, const BoardCells& before, const BoardCells& after);
void forgetPlay(PlayMemory& memory);

enum class HintKind {
    Place,  // put `place.shape` on `place.cells`
    Lift,   // no way on: `place.shape` (shown where it lies now) must come out of the area
    Solved, // nothing left to place
};

struct Hint {
    HintKind kind = HintKind::Solved;
    ShapePlace place;
    uint64_t searchNodes = 0; // the solver's work for this answer, for the benchmark
};

class PlacementCache;
class DeadEnds;
class RoomFits;

// The covering the hints follow from one press to the next, and the last shape shown; and what
// depends on the room alone, found once a visit: a covering of the whole room, the places of
// its shapes in the area, and the part-filled areas proven to have no covering (true of the
// room whatever the board, so every question of the visit gains from what the last proved).
struct HintPlan {
    std::vector<ShapePlace> covering; // every shape of the area, in the solver's order
    int shown = -1;                   // index into covering of the last hinted shape
    std::vector<ShapePlace> roomCovering;
    std::shared_ptr<PlacementCache> roomPlacements;
    std::shared_ptr<DeadEnds> roomDeadEnds;
    // Every covering of the room, when known (its book): the questions are then answered from
    // it, not searched.
    std::shared_ptr<const RoomFits> roomFits;
};

// Search nodes the puzzle room gives a hint question each frame: the dearest frames measured
// ran about 5.7 million of the console's 8 million instructions (docs/PERFORMANCE.md).
constexpr uint64_t hintNodesPerFrame = 1100;

// One question for the next hint, searched a number of nodes at a time. The room as it stands
// (a carried shape counts as back where it was picked up) is copied when asked: the shapes
// inside the area stay where they are; when they still fit the plan's covering, the next shape
// of that covering not yet in place is shown, otherwise the solver plans afresh. With no way
// on, the shape to lift is the most recently put down one whose lifting makes the room
// solvable, or else the first one the solver's own covering of the whole room puts elsewhere.
// The answer and the nodes it takes depend only on what was asked, never on the slices.
class HintQuestion {
  public:
    HintQuestion(const HintPlan& plan, const BoardCells& board, int roomNumber,
                 const PlayMemory& memory);
    ~HintQuestion();
    HintQuestion(const HintQuestion&) = delete;
    HintQuestion& operator=(const HintQuestion&) = delete;
    // Runs up to `nodes` more nodes of the search; true once the answer is in.
    bool step(uint64_t nodes);
    bool answered() const;
    // Once answered: the hint, and the plan it follows (to be kept for the next question).
    const Hint& hint() const;
    const HintPlan& plan() const;

    // The visit's table of dead ends: 16 K slots, laid out once a visit.
    static constexpr int deadEndBits = 14;

  private:
    struct Search;
    std::unique_ptr<Search> search_;
};

// The plan a visit starts with, as the room is entered: the room's book, which answers every
// question; without one (null), the places of its shapes laid out over the area for the
// searches (the visit's first search would otherwise lay them out in a hint's frame).
HintPlan startingPlan(const BoardCells& start, int roomNumber,
                      std::shared_ptr<const RoomFits> book);

// The plan of a visit whose room starts again: its book and its places laid out are kept (they
// depend on the room alone), what its questions found and proved goes, as when it was entered.
HintPlan restartedPlan(const HintPlan& visit);

// The whole question at once (the tests, the benchmark): the answer, and the plan kept.
Hint nextHint(HintPlan& plan, const BoardCells& board, int roomNumber, const PlayMemory& memory);
