// The areas the room maker fills: rectangles, and odd areas grown shape by shape.
#pragma once

#include <vector>

#include "puzzle/maker/RoomRandom.h"
#include "puzzle/solver/Polyomino.h"

// A rectangle of `cells` cells whose sides are at least 3 and fit a frame on the grid with
// room beside it: one at random of the `squarest` nearest a square (a long narrow room is the
// harder: 6x10 before 5x12 before 4x15), turned either way; empty when there is none.
Shape rectangleArea(int cells, int squarest, Pcg32& random);

// The shapes packed one by one into a box of about their size with `slack` cells spare (and
// a hole of 1 to 4 cells in it when `withHole`), each where it touches most of what is
// already there; the area is the cells they cover, which so has a covering by construction.
// Empty when the shapes did not go in.
Shape grownArea(const std::vector<Shape>& shapes, int slack, bool withHole, Pcg32& random);
