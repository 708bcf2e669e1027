// Cells, polyomino shapes and the orientations a shape reaches by quarter turns and mirrors.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Cell {
    int x;
    int y;
    bool operator==(const Cell& other) const { return x == other.x && y == other.y; }
    bool operator<(const Cell& other) const { return y != other.y ? y < other.y : x < other.x; }
};

using Shape = std::vector<Cell>;

// The eight symmetries of the square: four quarter turns, each with or without a mirror.
Cell transformCell(Cell cell, int symmetry);

// Shifts a shape so that its smallest x and y are 0 and sorts its cells.
Shape normalizeShape(Shape shape);

// Every distinct orientation of a shape, each normalized.
std::vector<Shape> shapeOrientations(const Shape& shape);
// The same, shared with every other caller that asks for a congruent shape.
std::shared_ptr<const std::vector<Shape>> sharedOrientations(const Shape& shape);

// A shape of distinct cells within an 8x8 box, as the bits of that box with the shape moved to
// its corner (the same for the shape wherever it lies); 0 for any other shape.
uint64_t shapeBoxKey(const Shape& shape);

// One representative among the orientations: two shapes are congruent exactly when their
// canonical forms are equal.
Shape canonicalShape(const Shape& shape);

// Reads a picture such as "###\n#.." where any character other than '.', ' ' is a cell.
Shape shapeFromPicture(const std::string& picture);

// A region of width x height cells, all present.
Shape rectangleRegion(int width, int height);
