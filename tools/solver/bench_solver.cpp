// Times the solver on the classic five-block-shape regions and prints one table.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ExactCover.h"
#include "PieceSets.h"

namespace {

struct BenchCase {
    std::string name;
    Shape region;
    std::vector<Shape> pieces;
    CoverMode mode;
};

Shape squareWithCentralHole() {
    Shape region;
    for (const Cell& cell : rectangleRegion(8, 8))
        if (!(cell.x >= 3 && cell.x <= 4 && cell.y >= 3 && cell.y <= 4)) region.push_back(cell);
    return region;
}

std::vector<BenchCase> benchCases() {
    std::vector<Shape> twelve = shapesOf(pentominoes());
    std::vector<Shape> thirteen = twelve;
    thirteen.push_back(squareBlock());
    return {
        {"6x10", rectangleRegion(6, 10), twelve, CoverMode::CountUpToSymmetry},
        {"6x10 (no symmetry cut)", rectangleRegion(6, 10), twelve, CoverMode::CountAll},
        {"5x12", rectangleRegion(5, 12), twelve, CoverMode::CountUpToSymmetry},
        {"4x15", rectangleRegion(4, 15), twelve, CoverMode::CountUpToSymmetry},
        {"3x20", rectangleRegion(3, 20), twelve, CoverMode::CountUpToSymmetry},
        {"8x8, 2x2 hole in the middle", squareWithCentralHole(), twelve,
         CoverMode::CountUpToSymmetry},
        {"8x8 with the square block", rectangleRegion(8, 8), thirteen,
         CoverMode::CountUpToSymmetry},
        {"6x10 first covering", rectangleRegion(6, 10), twelve, CoverMode::FirstOnly},
    };
}

const char* modeName(CoverMode mode) {
    switch (mode) {
    case CoverMode::CountAll:
        return "all";
    case CoverMode::FirstOnly:
        return "first";
    default:
        return "up to symmetry";
    }
}

} // namespace

int main() {
    std::printf("%-30s %-7s %-15s %10s %10s %12s %10s\n", "region", "pieces", "mode", "solutions",
                "all", "nodes", "seconds");
    for (const BenchCase& bench : benchCases()) {
        auto start = std::chrono::steady_clock::now();
        CoverResult result = solveCover(bench.region, bench.pieces, bench.mode);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%-30s %-7zu %-15s %10llu %10llu %12llu %10.3f\n", bench.name.c_str(),
                    bench.pieces.size(), modeName(bench.mode), (unsigned long long)result.solutions,
                    (unsigned long long)result.allSolutions, (unsigned long long)result.nodes,
                    elapsed.count());
    }
    return 0;
}
