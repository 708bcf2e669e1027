// solveCover: picks the board width that fits the region and runs the search.
#include "puzzle/solver/ExactCover.h"

#include "puzzle/solver/CoverSearch.h"

namespace {

template <int Words>
CoverResult runSearch(const CoverProblem& problem, CoverMode mode, uint64_t nodeBudget,
                      const std::atomic<bool>* cancel) {
    return CoverSearch<Words>(problem, mode, nodeBudget, cancel).run();
}

int totalSize(const std::vector<Shape>& pieces) {
    int total = 0;
    for (const Shape& piece : pieces)
        total += int(piece.size());
    return total;
}

} // namespace

CoverResult solveCover(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
                       uint64_t nodeBudget, const std::atomic<bool>* cancel) {
    CoverProblem problem = makeCoverProblem(region, pieces);
    if (problem.region.empty() || totalSize(pieces) != int(problem.region.size())) {
        CoverResult none;
        none.solutions = none.allSolutions = problem.region.empty() && pieces.empty() ? 1 : 0;
        return none;
    }
    switch ((problem.bitCount + 63) / 64) {
    case 1:
        return runSearch<1>(problem, mode, nodeBudget, cancel);
    case 2:
        return runSearch<2>(problem, mode, nodeBudget, cancel);
    case 3:
        return runSearch<3>(problem, mode, nodeBudget, cancel);
    case 4:
        return runSearch<4>(problem, mode, nodeBudget, cancel);
    default:
        return runSearch<5>(problem, mode, nodeBudget, cancel);
    }
}
