// Orientations and canonical forms of polyomino shapes.
#include "puzzle/solver/Polyomino.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>

// Turns shapes into forms that can be compared whatever their position, turn or mirroring.
// transformCell makes one image of a cell, and findOrientations collects the distinct normalized
// images of a whole shape. knownShape keeps that list and its least member in a per-thread table
// under the shapeBoxKey bits. sharedOrientations and canonicalShape ask the table first and
// compute afresh when it gives nullptr.
Cell transformCell(Cell cell, int symmetry) {
    Cell out = cell;
    if (symmetry & 4) out.x = -out.x;
    // The mirror comes before the turns, so the order matters: symmetry 5 takes (2,1) to (-2,1),
    // then to (-1,-2).
    for (int turn = 0; turn < (symmetry & 3); ++turn)
        out = Cell{-out.y, out.x};
    return out;
}

Shape normalizeShape(Shape shape) {
    if (shape.empty()) return shape;
    int minX = shape[0].x, minY = shape[0].y;
    for (const Cell& cell : shape) {
        minX = std::min(minX, cell.x);
        minY = std::min(minY, cell.y);
    }
    for (Cell& cell : shape)
        cell = Cell{cell.x - minX, cell.y - minY};
    std::sort(shape.begin(), shape.end());
    return shape;
}

namespace {

struct KnownShape {
    std::shared_ptr<const std::vector<Shape>> orientations;
    Shape canonical;
};

// Each image is turned and normalized in one buffer, and kept only when it is new: a search's
// start asks for every shape's orientations, and a short count pays for them in its time.
std::vector<Shape> findOrientations(const Shape& normal) {
    std::vector<Shape> orientations;
    orientations.reserve(8);
    Shape turned(normal.size());
    // Symmetry 0 changes nothing, so the first entry is the normal shape itself; an empty shape
    // still yields one empty orientation.
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        int minX = INT_MAX, minY = INT_MAX;
        for (size_t i = 0; i < normal.size(); ++i) {
            turned[i] = transformCell(normal[i], symmetry);
            minX = std::min(minX, turned[i].x);
            minY = std::min(minY, turned[i].y);
        }
        for (Cell& cell : turned)
            cell = Cell{cell.x - minX, cell.y - minY};
        // Turning changes the cells' order, and vector equality compares position by position, so
        // equal images match only once sorted.
        std::sort(turned.begin(), turned.end());
        if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end())
            orientations.push_back(turned);
    }
    return orientations;
}

} // namespace

uint64_t shapeBoxKey(const Shape& shape) {
    // A shape that passes sets at least one bit, which leaves 0 free to mean "no key".
    if (shape.empty() || shape.size() > 64) return 0;
    int minX = shape[0].x, minY = shape[0].y;
    for (const Cell& cell : shape) {
        minX = std::min(minX, cell.x);
        minY = std::min(minY, cell.y);
    }
    uint64_t key = 0;
    for (const Cell& cell : shape) {
        int x = cell.x - minX, y = cell.y - minY;
        if (x >= 8 || y >= 8) return 0;
        // Eight bits per row: cell (2,1) sets bit 10.
        uint64_t bit = uint64_t(1) << (y * 8 + x);
        if (key & bit) return 0;
        key |= bit;
    }
    return key;
}

namespace {

// The searches of a hint ask for the same few shapes again and again, each wherever it lies
// on the board; a table bounded in size remembers them.
const KnownShape* knownShape(const Shape& shape) {
    thread_local std::unordered_map<uint64_t, KnownShape> known;
    uint64_t key = shapeBoxKey(shape);
    if (!key) return nullptr;
    auto at = known.find(key);
    if (at != known.end()) return &at->second;
    // A full table still answers for the keys it holds; new shapes are computed by the caller each
    // time.
    if (known.size() >= 4096) return nullptr;
    auto orientations =
        std::make_shared<const std::vector<Shape>>(findOrientations(normalizeShape(shape)));
    Shape canonical = *std::min_element(orientations->begin(), orientations->end());
    KnownShape entry{orientations, canonical};
    // The pointer stays good as the table grows, since unordered_map never moves its elements on a
    // rehash and nothing here erases them.
    return &known.emplace(key, std::move(entry)).first->second;
}

} // namespace

std::vector<Shape> shapeOrientations(const Shape& shape) {
    return *sharedOrientations(shape);
}

std::shared_ptr<const std::vector<Shape>> sharedOrientations(const Shape& shape) {
    if (const KnownShape* known = knownShape(shape)) return known->orientations;
    return std::make_shared<const std::vector<Shape>>(findOrientations(normalizeShape(shape)));
}

Shape canonicalShape(const Shape& shape) {
    if (const KnownShape* known = knownShape(shape)) return known->canonical;
    std::vector<Shape> orientations = findOrientations(normalizeShape(shape));
    // The list is never empty, so the dereference is valid even for an empty shape.
    return *std::min_element(orientations.begin(), orientations.end());
}

Shape shapeFromPicture(const std::string& picture) {
    Shape shape;
    int x = 0, y = 0;
    for (char c : picture) {
        if (c == '\n') {
            ++y;
            x = 0;
            continue;
        }
        // Blanks still advance x: " #\n##" gives (1,0), (0,1) and (1,1).
        if (c != '.' && c != ' ') shape.push_back(Cell{x, y});
        ++x;
    }
    return normalizeShape(shape);
}

Shape rectangleRegion(int width, int height) {
    Shape region;
    // Cells go row by row, so cell (x,y) has index y * width + x; a zero or negative size gives an
    // empty region.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            region.push_back(Cell{x, y});
    return region;
}
