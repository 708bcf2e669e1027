// The solver against known counts of coverings by the twelve five-block shapes.
#include <gtest/gtest.h>

#include "ExactCover.h"
#include "PieceSets.h"

namespace {

// Checks solveCover against fixed counts, one row per board. The single test body builds the
// twelve pentominoes, adds the square block where the row asks for it, solves with no node budget
// given and compares both totals. Each row's name becomes its test's name, so it must be unique.
struct OracleCase {
    const char* name;
    Shape region;
    bool withSquareBlock;
    CoverMode mode;
    uint64_t solutions;
    // Every covering, whatever the mode, so CountAll rows give the same number twice. Where no
    // covering is itself symmetric, it is classes times symmetries: 2339 * 4 = 9356 for 6x10, 65 *
    // 8 = 520 for the holed square.
    uint64_t allSolutions;
};

Shape squareWithCentralHole() {
    Shape region;
    // Leaves out x and y 3 to 4: 64 - 4 = 60 cells, exactly twelve pieces of five.
    for (const Cell& cell : rectangleRegion(8, 8))
        if (!(cell.x >= 3 && cell.x <= 4 && cell.y >= 3 && cell.y <= 4)) region.push_back(cell);
    return region;
}

class SolverOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(SolverOracle, CountsMatchTheKnownNumbers) {
    const OracleCase& oracle = GetParam();
    std::vector<Shape> pieces = shapesOf(pentominoes());
    // Four more cells, 60 + 4 = 64, to fill the whole 8x8 square.
    if (oracle.withSquareBlock) pieces.push_back(squareBlock());
    CoverResult result = solveCover(oracle.region, pieces, oracle.mode);
    // A search cut short reports only a lower bound, so the counts mean nothing without this.
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.solutions, oracle.solutions);
    EXPECT_EQ(result.allSolutions, oracle.allSolutions);
}

INSTANTIATE_TEST_SUITE_P(
    FiveBlockShapes, SolverOracle,
    testing::Values(
        OracleCase{"rect6x10", rectangleRegion(6, 10), false, CoverMode::CountUpToSymmetry, 2339,
                   9356},
        OracleCase{"rect6x10_every", rectangleRegion(6, 10), false, CoverMode::CountAll, 9356,
                   9356},
        OracleCase{"rect10x6", rectangleRegion(10, 6), false, CoverMode::CountUpToSymmetry, 2339,
                   9356},
        OracleCase{"rect5x12", rectangleRegion(5, 12), false, CoverMode::CountUpToSymmetry, 1010,
                   4040},
        OracleCase{"rect4x15", rectangleRegion(4, 15), false, CoverMode::CountUpToSymmetry, 368,
                   1472},
        OracleCase{"rect3x20", rectangleRegion(3, 20), false, CoverMode::CountUpToSymmetry, 2, 8},
        OracleCase{"rect20x3_every", rectangleRegion(20, 3), false, CoverMode::CountAll, 8, 8},
        OracleCase{"square8x8_hole", squareWithCentralHole(), false, CoverMode::CountUpToSymmetry,
                   65, 520},
        // A square box: every covering is counted from each place of the scarcest piece.
        OracleCase{"square8x8_hole_every", squareWithCentralHole(), false, CoverMode::CountAll, 520,
                   520},
        OracleCase{"square8x8_squareBlock", rectangleRegion(8, 8), true,
                   CoverMode::CountUpToSymmetry, 16146, 129168}),
    [](const testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

} // namespace
