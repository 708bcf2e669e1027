// The hand's step rule, one cell per frame.
#include "puzzle/HandStep.h"

namespace {

struct HandStep {
    int button, dy, dx;
};

// In the order the buttons are looked at; a diagonal moves the row first, then the column.
constexpr HandStep handSteps[] = {
    {0, -1, 0}, {4, 1, 0}, {2, 0, -1}, {6, 0, 1}, {7, -1, 1}, {1, -1, -1}, {5, 1, 1}, {3, 1, -1},
};

} // namespace

GridCell stepHand(GridCell hand, const bool directionHeld[directionButtons]) {
    for (const HandStep& step : handSteps) {
        if (!directionHeld[step.button]) continue;
        if (isInsideGrid(hand.column, hand.row + step.dy)) hand.row += step.dy;
        if (isInsideGrid(hand.column + step.dx, hand.row)) hand.column += step.dx;
        return hand;
    }
    return hand;
}
