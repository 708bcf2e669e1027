// Rectangles and grown areas, all in integers and vectors walked in order.
#include "puzzle/maker/AreaShapes.h"

#include <algorithm>

namespace {

// An area's box with its frame stays within 18 x 14 of the 20 x 16 grid: the shapes need
// the rest.
constexpr int widestArea = 14, tallestArea = 10, shortestSide = 3;

struct Box {
    int width, height;
    std::vector<int> cells; // 0 free, 1 taken by a shape, 2 the hole
    int& at(int x, int y) { return cells[size_t(y * width + x)]; }
    int get(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 3 : cells[size_t(y * width + x)];
    }
};

// Of the box sides whose product is at least `cells`, one near a square or one long.
Box boxFor(int cells, Pcg32& random) {
    std::vector<std::pair<int, int>> sides;
    for (int height = shortestSide; height <= tallestArea; ++height)
        for (int width = height; width <= widestArea; ++width)
            if (width * height >= cells && width * height < cells + width) {
                sides.push_back({width, height});
                break;
            }
    if (sides.empty()) return Box{0, 0, {}};
    auto [width, height] = sides[random.below(uint32_t(sides.size()))];
    if (random.below(2) && width <= tallestArea) std::swap(width, height);
    return Box{width, height, std::vector<int>(size_t(width * height), 0)};
}

void makeHole(Box& box, Pcg32& random) {
    if (box.width < 5 || box.height < 5) return;
    int holeWidth = random.between(1, 2), holeHeight = random.between(1, 2);
    int x = random.between(1, box.width - holeWidth - 1);
    int y = random.between(1, box.height - holeHeight - 1);
    for (int dy = 0; dy < holeHeight; ++dy)
        for (int dx = 0; dx < holeWidth; ++dx)
            box.at(x + dx, y + dy) = 2;
}

struct Spot {
    const Shape* turn;
    int x, y;
};

// How many sides of the turn's cells at (x, y) meet something: a shape, the hole, the box's
// edge; -1 where it does not fit, or (after the first shape) touches no shape.
int contactsAt(const Box& box, const Shape& turn, int x, int y, bool first) {
    int contacts = 0;
    bool touchesShape = first;
    for (const Cell& cell : turn) {
        if (box.get(x + cell.x, y + cell.y) != 0) return -1;
        const Cell sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const Cell& side : sides) {
            int what = box.get(x + cell.x + side.x, y + cell.y + side.y);
            bool own = std::find(turn.begin(), turn.end(),
                                 Cell{cell.x + side.x, cell.y + side.y}) != turn.end();
            if (own || what == 0) continue;
            ++contacts;
            touchesShape = touchesShape || what == 1;
        }
    }
    return touchesShape ? contacts : -1;
}

bool placeShape(Box& box, const Shape& shape, bool first, Pcg32& random) {
    std::vector<Shape> turns = shapeOrientations(shape);
    std::vector<Spot> best;
    int bestContacts = 0;
    for (const Shape& turn : turns)
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                int contacts = contactsAt(box, turn, x, y, first);
                if (contacts < 0 || contacts < bestContacts) continue;
                if (contacts > bestContacts) best.clear();
                bestContacts = contacts;
                best.push_back(Spot{&turn, x, y});
            }
    if (best.empty()) return false;
    const Spot& spot = best[random.below(uint32_t(best.size()))];
    for (const Cell& cell : *spot.turn)
        box.at(spot.x + cell.x, spot.y + cell.y) = 1;
    return true;
}

} // namespace

Shape rectangleArea(int cells, int squarest, Pcg32& random) {
    std::vector<std::pair<int, int>> sides; // the squarest first
    for (int height = tallestArea; height >= shortestSide; --height)
        if (cells % height == 0 && cells / height >= height && cells / height <= widestArea + 1)
            sides.push_back({cells / height, height});
    if (sides.empty()) return {};
    size_t choices = std::min(sides.size(), size_t(std::max(1, squarest)));
    auto [width, height] = sides[random.below(uint32_t(choices))];
    if (random.below(2) && width <= tallestArea) std::swap(width, height);
    return rectangleRegion(width, height);
}

namespace {

// The free cells of the box that no path of free cells joins to its edge: pockets inside the
// area, which the frame fills as stray holes of a cell or two.
int pocketCells(const Box& box) {
    std::vector<char> reached(box.cells.size(), 0);
    std::vector<Cell> todo;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (box.get(x, y) == 0 &&
                (x == 0 || y == 0 || x == box.width - 1 || y == box.height - 1)) {
                reached[size_t(y * box.width + x)] = 1;
                todo.push_back(Cell{x, y});
            }
    while (!todo.empty()) {
        Cell cell = todo.back();
        todo.pop_back();
        for (Cell next : {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y},
                          Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}}) {
            if (box.get(next.x, next.y) != 0) continue;
            char& seen = reached[size_t(next.y * box.width + next.x)];
            if (!seen) todo.push_back(next);
            seen = 1;
        }
    }
    int pockets = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (box.get(x, y) == 0 && !reached[size_t(y * box.width + x)]) ++pockets;
    return pockets;
}

// One packing of the shapes in an order drawn at random; false when one did not go in.
bool packShapes(Box& box, const std::vector<Shape>& shapes, Pcg32& random) {
    std::vector<size_t> order(shapes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    random.shuffle(order);
    bool first = true;
    for (size_t index : order) {
        if (!placeShape(box, shapes[index], first, random)) return false;
        first = false;
    }
    return true;
}

constexpr int packingsCompared = 3, packingTries = 8;

} // namespace

Shape grownArea(const std::vector<Shape>& shapes, int slack, bool withHole, Pcg32& random) {
    int cells = slack + (withHole ? 2 : 0);
    for (const Shape& shape : shapes)
        cells += int(shape.size());
    // A few packings, the one with the fewest stray pockets kept: the holes are the planned one
    // and the notches open to the outside. A packing that did not go in tries a larger box.
    Box best{0, 0, {}};
    int bestPockets = 0, packed = 0;
    for (int attempt = 0; attempt < packingTries && packed < packingsCompared; ++attempt) {
        if (best.width != 0 && bestPockets == 0) break;
        Box box = boxFor(cells, random);
        if (box.width == 0) break;
        if (withHole) makeHole(box, random);
        if (!packShapes(box, shapes, random)) {
            cells += 2;
            continue;
        }
        ++packed;
        int pockets = pocketCells(box);
        if (best.width == 0 || pockets < bestPockets) {
            best = box;
            bestPockets = pockets;
        }
    }
    Shape area;
    for (int y = 0; y < best.height; ++y)
        for (int x = 0; x < best.width; ++x)
            if (best.get(x, y) == 1) area.push_back(Cell{x, y});
    return area;
}
