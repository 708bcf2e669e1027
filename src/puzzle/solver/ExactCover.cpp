// solveCover and CoverRun: pick the board width that fits the region and run the search.
#include "puzzle/solver/ExactCover.h"

#include <optional>

#include "puzzle/solver/CoverSearch.h"

namespace {

template <int Words>
std::unique_ptr<CoverRunner> makeSearch(const CoverProblem& problem, CoverMode mode,
                                        const CoverOptions& options) {
    // The word count is fixed at compile time, so each board width is a class of its own; callers
    // see only CoverRunner.
    return std::make_unique<CoverSearch<Words>>(problem, mode, options);
}

// A table of 64 K slots (1 MiB on boards of one word) for a search on its own.
constexpr int ownTableBits = 16;
// A count goes through every board, and the more of them the table keeps the fewer it visits
// again: its table starts at 4 K slots and doubles up to 8 MiB (2^19 slots on boards of one
// word). A short count keeps a small table.
constexpr int countTableBits = 12;
constexpr size_t countTableBytes = size_t(8) << 20;

int mostCountTableBits(int bitCount) {
    size_t slotBytes = sizeof(uint64_t) * ((bitCount + 63) / 64 + 1);
    int bits = countTableBits;
    while ((slotBytes << (bits + 1)) <= countTableBytes)
        ++bits;
    return bits;
}

int totalSize(const std::vector<Shape>& pieces) {
    int total = 0;
    for (const Shape& piece : pieces)
        total += int(piece.size());
    return total;
}

} // namespace

// Lives on the heap for as long as the run, so the table keeps its address while the search uses
// it. CoverRun declares problem_ before runner_, so the runner is destroyed first.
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
        withTable.deadEnds =
            mode == CoverMode::CountAll || mode == CoverMode::CountUpToSymmetry
                ? &problem_->ownDeadEnds.emplace(problem.layout, countTableBits,
                                                 mostCountTableBits(problem.bitCount))
                : &problem_->ownDeadEnds.emplace(problem.layout, ownTableBits);
    createSearch(problem, mode, withTable);
}

void CoverRun::createSearch(const CoverProblem& problem, CoverMode mode,
                            const CoverOptions& options) {
    // Rounds up to whole 64-bit words: 64 bits give 127 / 64 = 1, 65 bits give 128 / 64 = 2.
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

// Defined here because unique_ptr can delete a Problem only where its type is complete.
CoverRun::~CoverRun() = default;

bool CoverRun::step(uint64_t nodes) {
    // The test also guards runner_, which stays null when the constructor settled the answer
    // itself.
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
