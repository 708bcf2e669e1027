// The symmetries of the square that map a region of cells onto itself.
#pragma once

#include <vector>

#include "puzzle/solver/Polyomino.h"

// For each such symmetry (the identity first), where each region cell goes: entry i is the
// index in `region` of the image of region[i].
std::vector<std::vector<int>> regionSymmetries(const Shape& region);
