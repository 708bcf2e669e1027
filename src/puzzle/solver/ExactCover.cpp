// solveCover and CoverRun: pick the board width that fits the region and run the search.
#include "puzzle/solver/ExactCover.h"

#include <optional>

#include "puzzle/solver/CoverSearch.h"

namespace {

template <int Words>
std::unique_ptr<CoverRunner> makeSearch(const CoverProblem& problem, CoverMode mode,
                                        const CoverOptions& options) {
    return std::make_unique<CoverSearch<Words>>(problem, mode, options);
}

// A table of 64 K slots (1 MiB on boards of one word): enough for the counts of the benchmark to gain from it.
constexpr int ownTableBits = 16;

int totalSize(const std::vector<Shape>& pieces) {
    int total = 0;
    for (const Shape& piece : pieces)
        total += int(piece.size());
    return total;
}

} // namespace

struct CoverRun::Problem {
    CoverProblem problem;
    std::optional<DeadEnds> ownDeadEnds;
};

CoverRun::CoverRun(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
                   const CoverOptions& options)
    : problem_(new Problem{
          makeCoverProblem(region, pieces, options.layout,
                           mode == CoverMode::CountUpToSymmetry || mode == CoverMode::CountAll),
          std::nullopt}) {
    const CoverProblem& problem = problem_->problem;
    if (problem.region.empty() || totalSize(pieces) != int(problem.region.size())) {
        trivial_.solutions = trivial_.allSolutions =
            problem.region.empty() && pieces.empty() ? 1 : 0;
        finished_ = true;
        return;
    }
    CoverOptions withTable = options;
    if (!withTable.deadEnds) // a search on its own keeps a table of its own
        withTable.deadEnds = &problem_->ownDeadEnds.emplace(problem.layout, ownTableBits);
    createSearch(problem, mode, withTable);
}

void CoverRun::createSearch(const CoverProblem& problem, CoverMode mode,
                            const CoverOptions& options) {
    switch ((problem.bitCount + 63) / 64) {
    case 1:
        runner_ = makeSearch<1>(problem, mode, options);
        break;
    case 2:
        runner_ = makeSearch<2>(problem, mode, options);
        break;
    case 3:
        runner_ = makeSearch<3>(problem, mode, options);
        break;
    case 4:
        runner_ = makeSearch<4>(problem, mode, options);
        break;
    default:
        runner_ = makeSearch<5>(problem, mode, options);
    }
}

CoverRun::~CoverRun() = default;

bool CoverRun::step(uint64_t nodes) {
    if (!finished_) finished_ = runner_->step(nodes);
    return finished_;
}

const CoverResult& CoverRun::result() const {
    return runner_ ? runner_->result() : trivial_;
}

CoverResult solveCover(const Shape& region, const std::vector<Shape>& pieces, CoverMode mode,
                       uint64_t nodeBudget) {
    CoverOptions options;
    options.nodeBudget = nodeBudget;
    CoverRun run(region, pieces, mode, options);
    while (!run.step(UINT64_MAX)) {
    }
    return run.result();
}
