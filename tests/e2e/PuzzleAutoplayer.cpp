// The puzzle autoplayer: one planned covering, reached by the game's own moves.
#include "PuzzleAutoplayer.h"

#include <algorithm>
#include <deque>
#include <set>

#include "ExactCover.h"
#include "platform/Buttons.h"
#include "puzzle/ShapeMoves.h"
#include "puzzle/SolvedTest.h"

namespace {
int sign(int v) {
    return (v > 0) - (v < 0);
}

// The quarter turn and the two mirrors, on a shape whose position does not matter.
enum Move { Turn, MirrorTopBottom, MirrorLeftRight };
// Indexed by Move, so the order has to match the enum: Turn is B, MirrorTopBottom is X,
// MirrorLeftRight is Y.
const int moveButtons[] = {ButtonB, ButtonX, ButtonY};

// Width and height are the highest coordinate plus one, which only holds because the shape is
// first normalized to start at 0,0.
Shape applyMove(const Shape& shape, Move move) {
    Shape normal = normalizeShape(shape);
    int w = 0, h = 0;
    for (const Cell& c : normal) {
        w = std::max(w, c.x + 1);
        h = std::max(h, c.y + 1);
    }
    Shape out;
    for (const Cell& c : normal) {
        // A flat row of three has w 3 and h 1: (0,0), (1,0), (2,0) become (0,0), (0,1), (0,2), an
        // upright column.
        if (move == Turn) out.push_back({h - 1 - c.y, c.x});
        if (move == MirrorTopBottom) out.push_back({c.x, h - 1 - c.y});
        if (move == MirrorLeftRight) out.push_back({w - 1 - c.x, c.y});
    }
    // A move changes the order of the cells, and firstMoveTowards compares shapes cell by cell, so
    // the result is normalized again.
    return normalizeShape(out);
}

// The first move of a shortest way from one orientation to another; -1 when already there.
int firstMoveTowards(const Shape& from, const Shape& to) {
    Shape start = normalizeShape(from), goal = normalizeShape(to);
    if (start == goal) return -1;
    // Breadth-first search: each entry carries the first move of its own path, and -1 marks the
    // start, which has none yet.
    std::deque<std::pair<Shape, int>> queue{{start, -1}};
    std::set<std::vector<std::pair<int, int>>> seen;
    auto key = [](const Shape& s) {
        std::vector<std::pair<int, int>> k;
        for (const Cell& c : s)
            k.push_back({c.x, c.y});
        return k;
    };
    seen.insert(key(start));
    while (!queue.empty()) {
        auto [shape, first] = queue.front();
        queue.pop_front();
        for (int m = Turn; m <= MirrorLeftRight; ++m) {
            Shape next = applyMove(shape, Move(m));
            int firstMove = first < 0 ? m : first;
            if (next == goal) return firstMove;
            // Orientations seen before are not queued again. A shape has at most eight, so the
            // search ends even when the goal is never met.
            if (seen.insert(key(next)).second) queue.push_back({next, firstMove});
        }
    }
    // The goal is no turn or mirror of the start. The caller gets the same -1 as for a match.
    return -1;
}

// The corner of the bounding box, which need not be a cell of the shape: (1,0), (0,1) gives (0,0).
Cell topLeft(const Shape& shape) {
    Cell corner{1000, 1000};
    for (const Cell& c : shape)
        corner = {std::min(corner.x, c.x), std::min(corner.y, c.y)};
    return corner;
}
} // namespace

Shape cellsWithId(const BoardCells& board, int layer, int id) {
    Shape cells;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[layer][x][y] == id) cells.push_back({x, y});
    // Sorted because pickUpButton compares the result with a target by ==, where order counts;
    // plan sorts its targets the same way.
    std::sort(cells.begin(), cells.end());
    return cells;
}

bool PuzzleAutoplayer::plan(const BoardCells& board, int roomNumber) {
    // Cleared before solving, so a failed plan leaves no targets of an earlier room behind.
    targets.clear();
    Shape area;
    std::vector<Shape> pieces;
    std::vector<int> ids;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (isAreaCell(board, roomNumber, x, y)) area.push_back({x, y});
    for (int id = 1; id <= highestCellValue; ++id) {
        Shape cells = cellsWithId(board, boardLayer, id);
        // Skipped ids make piece index and shape id differ, hence the parallel ids list: with only
        // shapes 2 and 5 on the board, piece 1 is shape 5.
        if (cells.empty()) continue;
        pieces.push_back(cells);
        ids.push_back(id);
    }
    CoverResult result = solveCover(area, pieces, CoverMode::FirstOnly);
    if (result.solutions == 0) return false;
    for (const PlacedPiece& placed : result.firstSolution) {
        Shape cells = placed.cells;
        std::sort(cells.begin(), cells.end());
        targets[ids[placed.piece]] = cells;
    }
    return true;
}

// Nothing is remembered between calls: the button is worked out from the board as it stands, so a
// press without effect is simply chosen again.
int PuzzleAutoplayer::nextButton(const BoardCells& board, int handColumn, int handRow,
                                 bool shapeHeld) const {
    return shapeHeld ? carryButton(board) : pickUpButton(board, handColumn, handRow);
}

// Takes the shapes in ascending id order and works on the first one not yet on its target; -1
// means all of them are in place.
int PuzzleAutoplayer::pickUpButton(const BoardCells& board, int handColumn, int handRow) const {
    for (const auto& [id, target] : targets) {
        Shape cells = cellsWithId(board, boardLayer, id);
        if (cells == target) continue;
        if (board[boardLayer][handColumn][handRow] == id) return ButtonA;
        // Walk the hand to the nearest block of the shape, diagonally where it can.
        Cell nearest = cells.front();
        // The larger of the two offsets, since a diagonal step covers both axes: from (2,3) to
        // (5,4) the distance is 3, not 4.
        auto distance = [&](const Cell& c) {
            return std::max(std::abs(c.x - handColumn), std::abs(c.y - handRow));
        };
        for (const Cell& c : cells)
            if (distance(c) < distance(nearest)) nearest = c;
        return stickButton(sign(nearest.x - handColumn), sign(nearest.y - handRow));
    }
    return -1;
}

// Settles orientation first, then position, then drops with A. Turning later could move the corner
// that the slide lines up.
int PuzzleAutoplayer::carryButton(const BoardCells& board) const {
    ShapeBox box = heldShapeBox(board);
    if (box.empty()) return -1;
    // The corner of the box can be empty, as with a plus shape, so the search goes down column
    // minX, which holds at least one cell by definition.
    int id = board[heldLayer][box.minX][box.minY];
    for (int y = box.minY; !id && y <= box.maxY; ++y)
        id = board[heldLayer][box.minX][y];
    auto found = targets.find(id);
    if (found == targets.end()) return ButtonA;
    const Shape& target = found->second;
    Shape held = cellsWithId(board, heldLayer, id);
    int move = firstMoveTowards(held, target);
    if (move >= 0) {
        // A mirror keeps the width and height of the box. A turn swaps them, 1 by 5 becoming 5 by
        // 1, so only the turn is tried out first.
        if (move != Turn) return moveButtons[move];
        // A turn that would leave the grid is refused: slide towards the middle first.
        BoardCells trial;
        // The turn is tried on a copy of all layers, as the caller's board is const and must stay
        // as it is.
        std::copy(&board[0][0][0], &board[0][0][0] + sizeof(BoardCells) / sizeof(int32_t),
                  &trial[0][0][0]);
        if (turnHeldShape(trial)) return ButtonB;
        int centreX = (box.minX + box.maxX) / 2, centreY = (box.minY + box.maxY) / 2;
        return stickButton(sign(boardColumns / 2 - centreX), sign(boardRows / 2 - centreY));
    }
    // The orientations agree by now, so equal corners mean that all cells coincide. From (2,5) to
    // (4,5) the signs are 1 and 0.
    Cell from = topLeft(held), to = topLeft(target);
    if (from.x != to.x || from.y != to.y)
        return stickButton(sign(to.x - from.x), sign(to.y - from.y));
    return ButtonA;
}
