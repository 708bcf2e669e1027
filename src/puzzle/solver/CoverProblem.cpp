// Lays out an exact cover problem for the bitboard search.
#include "puzzle/solver/CoverProblem.h"

#include <algorithm>

#include "puzzle/solver/RegionSymmetry.h"

// Turns a region and a list of pieces into the tables the search reads. makeCoverProblem runs the
// helpers in turn on one CoverProblem, and the region must be laid out first: the size table needs
// its bitCount, and the symmetry maps need its regionBits. An empty region keeps the zero
// dimensions, while its pieces are still grouped.
Cell CoverProblem::cellOf(int bit) const {
    return rowsFirst ? Cell{minX + bit % width, minY + bit / width}
                     : Cell{minX + bit / height, minY + bit % height};
}

namespace {

void layOutRegion(CoverProblem& problem, const Shape& region, const CoverLayout* layout) {
    problem.region = region;
    std::sort(problem.region.begin(), problem.region.end());
    problem.region.erase(std::unique(problem.region.begin(), problem.region.end()),
                         problem.region.end());
    if (problem.region.empty()) return;
    problem.layout = layout ? *layout : naturalLayout(problem.region);
    problem.minX = problem.layout.minX;
    problem.minY = problem.layout.minY;
    problem.width = problem.layout.width;
    problem.height = problem.layout.height;
    problem.rowsFirst = problem.layout.rowsFirst;
    problem.stride = problem.rowsFirst ? problem.width : problem.height;
    problem.bitCount = problem.width * problem.height;
    // Pushed in the sorted region's order, so regionBits[i] belongs to region[i]; mapSymmetries
    // relies on this.
    for (const Cell& cell : problem.region)
        problem.regionBits.push_back(problem.bitOf(cell));
}

void groupPieces(CoverProblem& problem, const std::vector<Shape>& pieces) {
    std::vector<Shape> forms;
    for (int index = 0; index < int(pieces.size()); ++index) {
        Shape form = canonicalShape(pieces[index]);
        auto at = std::find(forms.begin(), forms.end(), form);
        if (at == forms.end()) {
            forms.push_back(form);
            PieceType type;
            type.size = int(form.size());
            type.orientations = sharedOrientations(form);
            type.form = form;
            problem.types.push_back(std::move(type));
            // The push may have moved the array, so the iterator is taken anew; forms and
            // problem.types share their indices.
            at = forms.end() - 1;
        }
        problem.types[at - forms.begin()].pieces.push_back(index);
    }
}

void findReachableSizes(CoverProblem& problem, const std::vector<Shape>& pieces) {
    int total = 0;
    for (const Shape& piece : pieces)
        total += int(piece.size());
    // Long enough to be indexed by any cell count up to the whole box, even when the pieces add up
    // to less.
    problem.reachableSize.assign(std::max(total, problem.bitCount) + 1, false);
    problem.reachableSize[0] = true;
    for (const Shape& piece : pieces) {
        int size = int(piece.size());
        // Downwards, so that each piece counts once: sizes 2 and 3 give 0, 2, 3 and 5, whereas
        // going upwards a single 2 would also reach 4.
        for (int sum = total; sum >= size; --sum)
            if (problem.reachableSize[sum - size]) problem.reachableSize[sum] = true;
    }
}

void mapSymmetries(CoverProblem& problem) {
    for (const std::vector<int>& map : regionSymmetries(problem.region)) {
        std::vector<int> bits(problem.bitCount, -1);
        // The symmetry maps positions in the region's list; both ends are turned into bits.
        for (size_t i = 0; i < map.size(); ++i)
            bits[problem.regionBits[i]] = problem.regionBits[map[i]];
        problem.symmetryBits.push_back(bits);
    }
}

} // namespace

CoverProblem makeCoverProblem(const Shape& region, const std::vector<Shape>& pieces,
                              const CoverLayout* layout, bool withSymmetries) {
    CoverProblem problem;
    layOutRegion(problem, region, layout);
    groupPieces(problem, pieces);
    findReachableSizes(problem, pieces);
    if (!problem.region.empty() && withSymmetries) mapSymmetries(problem);
    return problem;
}
