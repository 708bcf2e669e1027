// Exact cover of a region of grid cells by a multiset of polyomino pieces, each used once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "puzzle/solver/DeadEnds.h"
#include "puzzle/solver/Polyomino.h"

class PlacementCache;

enum class CoverMode {
    CountAll,          // every covering, each placement of the pieces counted separately
    FirstOnly,         // stop at the first covering and return it
    CountUpToSymmetry, // coverings that a symmetry of the region maps onto each other count once
    AnyCovering,       // whether there is a covering: FirstOnly in whatever order is quickest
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

struct CoverOptions {
    uint64_t nodeBudget = 0;             // 0: no budget
    const CoverLayout* layout = nullptr; // the region's own bounding box when none
    DeadEnds* deadEnds = nullptr;        // a table of its own when none; used only when its layout
                                         // is the search's
    // Placements laid out once for searches on one layout; used only when its layout is the
    // search's and its cells hold the region (the search lists its own otherwise).
    PlacementCache* placements = nullptr;
    // Called with each covering counted (in CountUpToSymmetry, one of each class), as the
    // pieces' cells; a count can so list its coverings.
    std::function<void(const std::vector<PlacedPiece>&)> onCovering;
};

// The search behind a CoverRun, one board width of it.
class CoverRunner {
  public:
    virtual ~CoverRunner() = default;
    virtual bool step(uint64_t nodes) = 0;
    virtual const CoverResult& result() const = 0;
};

// A search that runs a given number of nodes at a time (nodes are the search's steps: each
// part-filled board it looks at), so that a frame can give it a fixed share. Run in any
// slices, it visits the same nodes in the same order and ends with the same result.
class CoverRun {
  public:
    CoverRun(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
             const CoverOptions& options = {});
    ~CoverRun();
    CoverRun(const CoverRun&) = delete;
    CoverRun& operator=(const CoverRun&) = delete;
    // Runs up to `nodes` more nodes; true once the search is over.
    bool step(uint64_t nodes);
    bool finished() const { return finished_; }
    const CoverResult& result() const;

  private:
    struct Problem;
    void createSearch(const struct CoverProblem& problem, CoverMode mode,
                      const CoverOptions& options);
    std::unique_ptr<Problem> problem_;
    std::unique_ptr<CoverRunner> runner_;
    CoverResult trivial_;
    bool finished_ = false;
};

// Pieces of one form (congruent under turns and mirrors) are interchangeable: swapping two of
// them does not make a new covering. A node budget of 0 means no budget.
CoverResult solveCover(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
                       uint64_t nodeBudget = 0);
