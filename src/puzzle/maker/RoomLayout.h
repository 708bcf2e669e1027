// Lays a made room out on the 20x16 grid: the area in its frame, the shapes outside it.
#pragma once

#include <string>
#include <vector>

#include "puzzle/maker/RoomRandom.h"
#include "puzzle/solver/Polyomino.h"

struct MadeShape {
    int id; // 1..13, its colour
    Shape cells;
};

struct LaidRoom {
    std::vector<std::string> rows; // the 16 map lines; empty when the room did not fit
    Shape area;                    // its cells on the grid
    std::vector<Shape> shapes;     // the shapes' cells on the grid, as laid out
};

// The area (cells from (0, 0)) framed somewhere on the grid, every cell outside it that the
// game would take for the area made frame too (a pocket of a hole), and each shape laid
// outside the frame in one of its turns with a free cell around it: the hand reaches every
// cell of the grid. A few places are tried for the frame before it gives up.
LaidRoom layOutRoom(const Shape& area, const std::vector<MadeShape>& shapes, Pcg32& random);
