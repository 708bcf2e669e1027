// Taking the room's moves back: the board as it was before a pick-up, the carried shape as it
// was before a turn (moved along with it since).
#include "puzzle/RoomUndo.h"

#include <cstring>

namespace {
void copyLayer(int32_t (&to)[boardColumns][boardRows],
               const int32_t (&from)[boardColumns][boardRows]) {
    std::memcpy(to, from, sizeof to);
}

// How far a box may be shifted by (dx, dy) and stay inside the grid.
int inside(int shift, int low, int high, int limit) {
    if (low + shift < 0) return -low;
    if (high + shift >= limit) return limit - 1 - high;
    return shift;
}

// The held layer as it was, shifted by (dx, dy): the shape goes on where it was carried to.
void restoreHeld(BoardCells& board, const int32_t (&held)[boardColumns][boardRows], int dx,
                 int dy) {
    BoardCells before;
    std::memcpy(before[heldLayer], held, sizeof before[heldLayer]);
    ShapeBox box = heldShapeBox(before);
    dx = inside(dx, box.minX, box.maxX, boardColumns);
    dy = inside(dy, box.minY, box.maxY, boardRows);
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            board[heldLayer][x][y] = 0;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (held[x][y] != 0) board[heldLayer][x + dx][y + dy] = held[x][y];
}
} // namespace

void RoomUndo::notePickUp(const BoardCells& before, const HandPlace& hand) {
    Step step{};
    step.carry = true;
    copyLayer(step.cells, before[boardLayer]);
    step.hand = hand;
    steps.push_back(step);
}

void RoomUndo::noteChange(const BoardCells& before, const BoardCells& after, SoundId sound) {
    Step step{};
    copyLayer(step.cells, before[heldLayer]);
    step.boxAfter = heldShapeBox(after);
    step.sound = sound;
    steps.push_back(step);
}

void RoomUndo::notePutDown() {
    while (!steps.empty() && !steps.back().carry)
        steps.pop_back();
    if (!steps.empty()) steps.back().placed = true;
}

PuzzleOutcome RoomUndo::takeBack(PuzzleState state) {
    if (steps.empty()) return {SoundError, false};
    const Step& step = steps.back();
    if (step.carry) {
        copyLayer(state.board[boardLayer], step.cells);
        for (auto& column : state.board[heldLayer])
            for (int32_t& cell : column)
                cell = 0;
        state.shapeHeld = false;
        state.hand = step.hand;
        state.hand.hidden = false;
        steps.pop_back();
        return {SoundDrop, false};
    }
    ShapeBox now = heldShapeBox(state.board);
    restoreHeld(state.board, step.cells, now.minX - step.boxAfter.minX,
                now.minY - step.boxAfter.minY);
    SoundId sound = step.sound;
    steps.pop_back();
    return {sound, false};
}
