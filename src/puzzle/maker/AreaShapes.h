// The areas the room maker fills: rectangles, and odd areas grown shape by shape.
#pragma once

#include <vector>

#include "puzzle/maker/RoomRandom.h"
#include "puzzle/solver/Polyomino.h"

// A rectangle of `cells` cells whose sides are at least 3 and fit a frame on the grid with
// room beside it, one of those at random; empty when there is none.
Shape rectangleArea(int cells, Pcg32& random);

// The shapes packed one by one into a box of about their size with `slack` cells spare (and
// a hole of 1 to 4 cells in it when `withHole`), each where it touches most of what is
// already there; the area is the cells they cover, which so has a covering by construction.
// Empty when the shapes did not go in.
Shape grownArea(const std::vector<Shape>& shapes, int slack, bool withHole, Pcg32& random);
