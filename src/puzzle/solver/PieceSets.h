// The named shapes the rooms are built from: the three-, four- and five-block shapes.
#pragma once

#include <string>
#include <vector>

#include "puzzle/solver/Polyomino.h"

struct NamedShape {
    char letter;
    Shape shape;
};

// The two three-block shapes: I and L (called V by some).
const std::vector<NamedShape>& trominoes();

// The five four-block shapes: I, O, T, S, L.
const std::vector<NamedShape>& tetrominoes();

// The twelve five-block shapes in letter order F I L N P T U V W X Y Z.
const std::vector<NamedShape>& pentominoes();

// Just the shapes of a named set, in order.
std::vector<Shape> shapesOf(const std::vector<NamedShape>& set);

// The 2x2 square block.
Shape squareBlock();
