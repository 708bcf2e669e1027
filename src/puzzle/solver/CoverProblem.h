// The exact cover problem laid out for the search: region cells as bit indices, piece types.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/solver/DeadEnds.h"
#include "puzzle/solver/ExactCover.h"

// Pieces of one form, with how many of them there are.
struct PieceType {
    std::vector<int> pieces; // indices into the input list
    int size = 0;
    std::shared_ptr<const std::vector<Shape>> orientations;
    Shape form; // canonical
};

struct CoverProblem {
    Shape region;
    CoverLayout layout;
    int minX = 0, minY = 0;
    int width = 0, height = 0;
    // Bits run along the shorter side of the bounding box first (unless the layout is given),
    // so that the search, which fills the lowest empty bit, works across the narrow side.
    bool rowsFirst = true;
    int stride = 0;              // bits per line along the shorter side
    int bitCount = 0;            // width * height
    std::vector<int> regionBits; // bit of each region cell
    std::vector<PieceType> types;
    std::vector<bool> reachableSize; // sizes that some sub-multiset of the pieces adds up to
    std::vector<std::vector<int>>
        symmetryBits; // per region symmetry: bit -> image bit (-1 off the region)

    // Asked for every cell of every place of every shape as the placements are laid out.
    int bitOf(Cell cell) const {
        int x = cell.x - minX, y = cell.y - minY;
        return rowsFirst ? y * width + x : x * height + y;
    }
    Cell cellOf(int bit) const;
};

// The layout, when given, must hold every cell of the region. The region's symmetries are
// looked for only when asked (counting up to symmetry needs them).
CoverProblem makeCoverProblem(const Shape& region, const std::vector<Shape>& pieces,
                              const CoverLayout* layout = nullptr, bool withSymmetries = true);
