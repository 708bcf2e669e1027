// Orientations and canonical forms of polyomino shapes.
#include "puzzle/solver/Polyomino.h"

#include <algorithm>

Cell transformCell(Cell cell, int symmetry) {
    Cell out = cell;
    if (symmetry & 4) out.x = -out.x;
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

std::vector<Shape> shapeOrientations(const Shape& shape) {
    // The searches of a hint ask for the same few shapes again and again, each wherever it
    // lies on the board: they are known by their normalized cells (orientations do not depend
    // on where a shape lies or on the order of its cells).
    thread_local std::vector<std::pair<Shape, std::vector<Shape>>> known;
    Shape normal = normalizeShape(shape);
    for (const auto& [asked, orientations] : known)
        if (asked == normal) return orientations;
    std::vector<Shape> orientations;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        Shape turned;
        for (const Cell& cell : normal)
            turned.push_back(transformCell(cell, symmetry));
        turned = normalizeShape(turned);
        if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end())
            orientations.push_back(turned);
    }
    if (known.size() < 256) known.push_back({normal, orientations});
    return orientations;
}

Shape canonicalShape(const Shape& shape) {
    std::vector<Shape> orientations = shapeOrientations(shape);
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
        if (c != '.' && c != ' ') shape.push_back(Cell{x, y});
        ++x;
    }
    return normalizeShape(shape);
}

Shape rectangleRegion(int width, int height) {
    Shape region;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            region.push_back(Cell{x, y});
    return region;
}
