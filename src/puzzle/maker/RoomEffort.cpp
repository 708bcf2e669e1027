// The player-like search behind a room's grade, on rows of bits.
#include "puzzle/maker/RoomEffort.h"

#include <algorithm>
#include <bitset>

namespace {

// Counts how many shapes a depth-first search puts down before an area is covered. An area is read
// in one of eight symmetries and kept as one 32-bit mask per row, and the shapes are grouped into
// kinds whose turns are masks too. fill finds the first empty cell and offers it to tryTurn, which
// puts a shape down, tests the pockets beside it and calls fill again for the rest. Both work on
// the same empty cells, counts of shapes left and node count. measureEffort averages the
// logarithms over all readings, while firstReadingCovers searches just one.
constexpr int maxSide = 32;
constexpr int maxArea = 383; // the grid's 320 cells and more
using Sizes = std::bitset<maxArea + 1>;
using Rows = std::array<uint32_t, maxSide>;

struct Turn {
    Rows rows = {};
    int width = 0, height = 0;
    int anchor = 0; // the column of the first cell of its top row
};

struct Kind {
    int size = 0;
    // How many of this kind are not down yet; the search lowers and restores it.
    int left = 0;
    Shape form; // canonical
    std::vector<Turn> turns;
};

Turn turnOf(const Shape& cells) {
    Turn turn;
    for (const Cell& cell : cells) {
        turn.rows[cell.y] |= uint32_t(1) << cell.x;
        turn.width = std::max(turn.width, cell.x + 1);
        turn.height = std::max(turn.height, cell.y + 1);
    }
    turn.anchor = cells.front().x; // normalized cells are sorted: top row, leftmost first
    return turn;
}

// Congruent shapes are one kind; kinds biggest first, their turns in one fixed order, so the
// search does not depend on how the room or its shapes happen to lie.
std::vector<Kind> kindsOf(const std::vector<Shape>& shapes) {
    std::vector<Kind> kinds;
    for (const Shape& shape : shapes) {
        Shape form = canonicalShape(shape);
        auto same = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const Kind& kind) { return kind.form == form; });
        if (same != kinds.end()) {
            ++same->left;
            continue;
        }
        Kind kind{int(form.size()), 1, form, {}};
        std::vector<Shape> turns = shapeOrientations(form);
        std::sort(turns.begin(), turns.end());
        for (const Shape& cells : turns)
            kind.turns.push_back(turnOf(cells));
        kinds.push_back(kind);
    }
    std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) {
        return a.size != b.size ? a.size > b.size : a.form < b.form;
    });
    return kinds;
}

class EffortSearch {
  public:
    EffortSearch(const Shape& cells, std::vector<Kind> kinds, uint64_t budget)
        : kinds_(std::move(kinds)), budget_(budget) {
        for (const Cell& cell : cells) {
            empty_[cell.y] |= uint32_t(1) << cell.x;
            width_ = std::max(width_, cell.x + 1);
            height_ = std::max(height_, cell.y + 1);
        }
    }
    bool fill();
    uint64_t nodes() const { return nodes_; }
    // Also true when the last node allowed completed the covering, so check fill's result first.
    bool outOfBudget() const { return nodes_ >= budget_; }

  private:
    bool fits(const Turn& turn, int x, int y) const;
    void toggle(const Turn& turn, int x, int y);
    bool leavesDeadPocket(const Turn& turn, int x, int y, const Sizes& sizes) const;
    Sizes reachableSizes() const;
    bool tryTurn(Kind& kind, const Turn& turn, int x, int y, const Sizes& sizes);

    Rows empty_ = {};
    int width_ = 0, height_ = 0;
    std::vector<Kind> kinds_;
    uint64_t budget_;
    uint64_t nodes_ = 0;
};

bool EffortSearch::fits(const Turn& turn, int x, int y) const {
    // Must come before the shifts: a negative x cannot be a shift count, and the width test keeps
    // bits from running off the mask.
    if (x < 0 || x + turn.width > width_ || y + turn.height > height_) return false;
    for (int row = 0; row < turn.height; ++row) {
        uint32_t bits = turn.rows[row] << x;
        if ((empty_[y + row] & bits) != bits) return false;
    }
    return true;
}

// Exclusive or makes the same call put a shape down and take it up again, provided fits accepted
// the place first.
void EffortSearch::toggle(const Turn& turn, int x, int y) {
    for (int row = 0; row < turn.height; ++row)
        empty_[y + row] ^= turn.rows[row] << x;
}

// The sizes some of the shapes left add up to.
Sizes EffortSearch::reachableSizes() const {
    // Bit n is set when n is a sum of some shapes left. With a 5 and a 4 left, {0} becomes {0, 5},
    // then {0, 4, 5, 9}.
    Sizes sizes;
    sizes[0] = true;
    for (const Kind& kind : kinds_)
        for (int count = 0; count < kind.left; ++count)
            sizes |= sizes << kind.size;
    return sizes;
}

// The empty cells next to the shape just put down, each pocket of them grown to its whole.
bool EffortSearch::leavesDeadPocket(const Turn& turn, int x, int y, const Sizes& sizes) const {
    Rows near = {};
    for (int row = 0; row < turn.height; ++row) {
        uint32_t bits = turn.rows[row] << x;
        uint32_t around = bits << 1 | bits >> 1;
        near[y + row] |= around;
        if (y + row > 0) near[y + row - 1] |= bits;
        if (y + row + 1 < height_) near[y + row + 1] |= bits;
    }
    int top = std::max(0, y - 1), bottom = std::min(height_ - 1, y + turn.height);
    // Drops neighbours that are filled, outside the area or part of the shape itself.
    for (int row = top; row <= bottom; ++row)
        near[row] &= empty_[row];
    for (int row = top; row <= bottom; ++row) {
        while (near[row]) {
            Rows pocket = {};
            // Keeps just the lowest set bit as the seed: 0110 gives 0010.
            pocket[row] = near[row] & (~near[row] + 1);
            // Spreads to the four neighbours within the empty cells until a whole pass changes
            // nothing.
            for (bool grew = true; grew;) {
                grew = false;
                for (int r = 0; r < height_; ++r) {
                    uint32_t grown = pocket[r] | pocket[r] << 1 | pocket[r] >> 1;
                    if (r > 0) grown |= pocket[r - 1];
                    if (r + 1 < height_) grown |= pocket[r + 1];
                    grown &= empty_[r];
                    grew = grew || grown != pocket[r];
                    pocket[r] = grown;
                }
            }
            int size = 0;
            for (int r = 0; r < height_; ++r) {
                size += __builtin_popcount(pocket[r]);
                // Removing the whole pocket means it is measured once even if it touches the shape
                // in several places, and lets the loop end.
                near[r] &= ~pocket[r];
            }
            // With a 5 and a 4 left, a pocket of 3 is dead and one of 9 is not.
            if (!sizes[size]) return true;
        }
    }
    return false;
}

// `sizes`: what the shapes left add up to once this one is down.
bool EffortSearch::tryTurn(Kind& kind, const Turn& turn, int x, int y, const Sizes& sizes) {
    if (!fits(turn, x, y)) return false;
    toggle(turn, x, y);
    --kind.left;
    // Counted before the pocket test, so a shape taken straight back still costs a node.
    ++nodes_;
    bool done = !leavesDeadPocket(turn, x, y, sizes) && fill();
    // Undone after success too, so cells and counts end as they began and only the node count
    // remains.
    ++kind.left;
    toggle(turn, x, y);
    return done;
}

bool EffortSearch::fill() {
    int y = 0;
    while (y < height_ && !empty_[y])
        ++y;
    // Covered as soon as no cell is empty, even if shapes are left over.
    if (y == height_) return true;
    // The lowest bit is the leftmost cell. Everything before it in reading order is filled, so
    // whichever shape covers it must do so with its own first cell. That leaves one position per
    // turn: with the anchor in column 1 and x = 4, the turn goes at 3.
    int x = __builtin_ctz(empty_[y]);
    for (Kind& kind : kinds_) {
        if (kind.left == 0) continue;
        // Taken out for the sums only, since they must describe what is left after this shape is
        // down.
        --kind.left;
        Sizes sizes = reachableSizes();
        ++kind.left;
        for (const Turn& turn : kind.turns) {
            // Tested before each try, so the node count cannot pass the budget; false then means
            // stopped, not that no covering exists.
            if (outOfBudget()) return false;
            if (tryTurn(kind, turn, x - turn.anchor, y, sizes)) return true;
        }
    }
    return false;
}

Shape readingOf(const Shape& area, int symmetry) {
    Shape cells;
    for (const Cell& cell : area)
        cells.push_back(transformCell(cell, symmetry));
    return normalizeShape(cells);
}

// Whether the rows of a reading are the room's shorter side (or as long as its columns).
bool alongShortSide(const Shape& cells) {
    int width = 0, height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + 1);
        height = std::max(height, cell.y + 1);
    }
    return width <= height;
}

// Columns or rows from 32 on have no place in the masks. An empty area is refused because fill
// would call it covered at once.
bool fitsTheSearch(const Shape& cells) {
    for (const Cell& cell : cells)
        if (cell.x >= maxSide || cell.y >= maxSide) return false;
    return !cells.empty();
}

} // namespace

// For n = 3 the whole part is 1 and the mantissa 1.5; its eight squarings give the bits 10010101,
// 149, so the result is 256 + 149 = 405.
int log2Times256(uint64_t n) {
    if (n == 0) return 0;
    int whole = 63 - __builtin_clzll(n);
    // The rest of the logarithm, bit by bit: square the mantissa (in [1, 2), 31 bits after
    // the point), and a square of 2 or more is one more bit.
    uint64_t mantissa = whole >= 31 ? n >> (whole - 31) : n << (31 - whole);
    int fraction = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // The mantissa stays below 2^32 here, so its square fits in 64 bits.
        mantissa = (mantissa * mantissa) >> 31;
        fraction <<= 1;
        if (mantissa >= (uint64_t(1) << 32)) {
            mantissa >>= 1;
            fraction |= 1;
        }
    }
    return whole * 256 + fraction;
}

bool firstReadingCovers(const Shape& area, const std::vector<Shape>& shapes, uint64_t budget) {
    Shape cells = readingOf(area, 0);
    if (!alongShortSide(cells)) cells = readingOf(area, 1);
    if (!fitsTheSearch(cells)) return false;
    EffortSearch search(cells, kindsOf(shapes), budget);
    return search.fill();
}

RoomEffort measureEffort(const Shape& area, const std::vector<Shape>& shapes, uint64_t budget) {
    RoomEffort effort;
    std::vector<Kind> kinds = kindsOf(shapes);
    int total = 0;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        Shape cells = readingOf(area, symmetry);
        // Stands when the reading is too large for the search, which then counts as the full
        // budget.
        uint64_t nodes = budget;
        if (fitsTheSearch(cells)) {
            // The search takes its own copy of the kinds, so each reading starts with every shape
            // left.
            EffortSearch search(cells, kinds, budget);
            bool found = search.fill();
            effort.coverable = effort.coverable || found;
            effort.complete = effort.complete && (found || !search.outOfBudget());
            nodes = std::max<uint64_t>(1, std::min(budget, search.nodes()));
        } else {
            effort.complete = false;
        }
        effort.nodes[symmetry] = nodes;
        total += log2Times256(nodes);
    }
    // A mean of logarithms, so one long reading does not drown the rest: four readings of 16 nodes
    // and four of 64 give (4 * 1024 + 4 * 1536) / 8 = 1280, or 5 bits.
    effort.bits256 = total / 8;
    return effort;
}
