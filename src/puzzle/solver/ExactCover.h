// Exact cover of a region of grid cells by a multiset of polyomino pieces, each used once.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "puzzle/solver/Polyomino.h"

enum class CoverMode {
    CountAll,          // every covering, each placement of the pieces counted separately
    FirstOnly,         // stop at the first covering and return it
    CountUpToSymmetry, // coverings that a symmetry of the region maps onto each other count once
};

struct PlacedPiece {
    int piece;   // index into the list of pieces
    Shape cells; // the region cells it covers
};

struct CoverResult {
    // In the mode's sense: all coverings, 0 or 1, or classes under the region's symmetries.
    uint64_t solutions = 0;
    // Every covering counted separately (in CountUpToSymmetry derived from the class sizes).
    uint64_t allSolutions = 0;
    // False when the node budget ran out first: the counts are then lower bounds.
    bool complete = true;
    uint64_t nodes = 0;
    int regionSymmetries = 1;
    std::vector<PlacedPiece> firstSolution;
};

// Pieces of one form (congruent under turns and mirrors) are interchangeable: swapping two of
// them does not make a new covering. A node budget of 0 means no budget. A search given a
// `cancel` flag stops soon after it is set, its result incomplete (another thread's search
// that is no longer wanted).
CoverResult solveCover(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
                       uint64_t nodeBudget = 0, const std::atomic<bool>* cancel = nullptr);
