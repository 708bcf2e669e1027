// Small coverings worked out by hand: interchangeable pieces, symmetric coverings, budgets.
#include <gtest/gtest.h>

#include <set>

#include "ExactCover.h"
#include "PieceSets.h"
#include "PlacementCache.h"

namespace {

std::vector<Shape> copies(const Shape& shape, int count) {
    return std::vector<Shape>(count, shape);
}

struct SmallCase {
    const char* name;
    Shape region;
    std::vector<Shape> pieces;
    uint64_t all;     // every covering
    uint64_t classes; // coverings up to the region's symmetries
};

class SmallCovering : public testing::TestWithParam<SmallCase> {};

TEST_P(SmallCovering, CountsEveryCoveringAndEveryClass) {
    const SmallCase& c = GetParam();
    EXPECT_EQ(solveCover(c.region, c.pieces, CoverMode::CountAll).solutions, c.all);
    CoverResult classes = solveCover(c.region, c.pieces, CoverMode::CountUpToSymmetry);
    EXPECT_EQ(classes.solutions, c.classes);
    EXPECT_EQ(classes.allSolutions, c.all);
}

const Shape domino = shapeFromPicture("##");
const Shape corner = shapeFromPicture("#.\n##");
const Shape bar3 = shapeFromPicture("###");

INSTANTIATE_TEST_SUITE_P(
    ByHand, SmallCovering,
    testing::Values(
        // Two dominoes in a 2x2 square: both lying or both standing, one class.
        SmallCase{"twoDominoes", rectangleRegion(2, 2), copies(domino, 2), 2, 1},
        // Two corners in a 3x2 box: the two coverings are mirror images.
        SmallCase{"twoCorners", rectangleRegion(3, 2), copies(corner, 2), 2, 1},
        // Three bars in a 3x3 square: all across or all down.
        SmallCase{"threeBars", rectangleRegion(3, 3), copies(bar3, 3), 2, 1},
        // Four squares fill a 4x4 square in one way, fixed by every symmetry.
        SmallCase{"fourSquares", rectangleRegion(4, 4), copies(squareBlock(), 4), 1, 1},
        // A bar and a corner in a 2x3 box plus one cell: no room for it.
        SmallCase{"tooManyCells", rectangleRegion(2, 3), {bar3, corner}, 0, 0},
        // A bar along any of the four sides and the two corners in one of two ways; colours of
        // one form are interchangeable, so the corners are not counted twice.
        SmallCase{"cornersAndBar", rectangleRegion(3, 3), {corner, corner, bar3}, 8, 1}),
    [](const testing::TestParamInfo<SmallCase>& info) { return std::string(info.param.name); });

// The cells of a piece as placed, congruent to the piece as given?
bool congruent(const Shape& a, const Shape& b) {
    return canonicalShape(a) == canonicalShape(b);
}

TEST(FirstCovering, UsesEveryPieceOnceAndCoversTheRegionExactly) {
    std::vector<Shape> pieces = shapesOf(pentominoes());
    pieces.push_back(corner);
    pieces.push_back(corner);
    Shape region = rectangleRegion(6, 11);
    CoverResult result = solveCover(region, pieces, CoverMode::FirstOnly);
    ASSERT_EQ(result.solutions, 1u);
    ASSERT_EQ(result.firstSolution.size(), pieces.size());
    std::set<int> used;
    std::set<Cell> covered;
    for (const PlacedPiece& placed : result.firstSolution) {
        EXPECT_TRUE(used.insert(placed.piece).second);
        EXPECT_TRUE(congruent(placed.cells, pieces[placed.piece]));
        for (const Cell& cell : placed.cells)
            EXPECT_TRUE(covered.insert(cell).second);
    }
    EXPECT_EQ(covered, std::set<Cell>(region.begin(), region.end()));
}

TEST(FirstCovering, AnUncoverableRegionHasNone) {
    // Three corners cannot fill a 3x3 square, though the cell counts agree.
    CoverResult result = solveCover(rectangleRegion(3, 3), copies(corner, 3), CoverMode::FirstOnly);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.solutions, 0u);
    EXPECT_TRUE(result.firstSolution.empty());
    Shape apart{{0, 0}, {2, 0}, {1, 1}, {3, 1}};
    EXPECT_EQ(solveCover(apart, copies(domino, 2), CoverMode::FirstOnly).solutions, 0u);
}

TEST(NodeBudget, StopsEarlyAndReportsALowerBound) {
    CoverResult result = solveCover(rectangleRegion(6, 10), shapesOf(pentominoes()),
                                    CoverMode::CountUpToSymmetry, 20000);
    EXPECT_FALSE(result.complete);
    EXPECT_LT(result.solutions, 2339u);
    EXPECT_LE(result.nodes, 20001u);
}

TEST(Regions, CellsAnywhereOnTheGridGiveTheSameCount) {
    Shape shifted;
    for (const Cell& cell : rectangleRegion(5, 12))
        shifted.push_back(Cell{cell.x + 9, cell.y + 3});
    EXPECT_EQ(solveCover(shifted, shapesOf(pentominoes()), CoverMode::CountUpToSymmetry).solutions,
              1010u);
}

TEST(Regions, AWideRegionNeedsSeveralWords) {
    // 20x16 = 320 cells of bounding box: a band along the top and one cell far below.
    Shape region = rectangleRegion(20, 3);
    std::vector<Shape> pieces = shapesOf(pentominoes());
    region.push_back(Cell{19, 15});
    region.push_back(Cell{18, 15});
    region.push_back(Cell{19, 14});
    pieces.push_back(corner);
    EXPECT_EQ(solveCover(region, pieces, CoverMode::CountAll).solutions, 8u);
}

// A square box is counted from its tightest cells rather than its lowest: every covering is
// still found once, here on boards of two and of four words (the box larger than the region).
TEST(Regions, ASquareBoxOfSeveralWordsCountsEveryCovering) {
    struct Case {
        Shape region;
        int side;
        CoverMode mode;
        uint64_t solutions;
    };
    const Case cases[] = {{rectangleRegion(6, 10), 10, CoverMode::CountUpToSymmetry, 2339},
                          {rectangleRegion(4, 15), 15, CoverMode::CountAll, 1472}};
    for (const Case& c : cases) {
        CoverLayout layout = naturalLayout(c.region);
        layout.width = layout.height = c.side;
        CoverOptions options;
        options.layout = &layout;
        CoverRun run(c.region, shapesOf(pentominoes()), c.mode, options);
        run.step(UINT64_MAX);
        EXPECT_EQ(run.result().solutions, c.solutions);
    }
}

// Every covering a run meets, in the order it meets them, each as its pieces' cells.
std::vector<std::vector<Shape>> coveringsMet(const Shape& region, const std::vector<Shape>& pieces,
                                             CoverMode mode, uint64_t slice, CoverResult& result) {
    std::vector<std::vector<Shape>> met;
    CoverOptions options;
    options.onCovering = [&](const std::vector<PlacedPiece>& placed) {
        met.emplace_back();
        for (const PlacedPiece& piece : placed)
            met.back().push_back(piece.cells);
    };
    CoverRun run(region, pieces, mode, options);
    while (!run.step(slice)) {
    }
    result = run.result();
    return met;
}

// A search run in slices of any size visits the same nodes and ends as one run straight
// through (a count run straight through goes by plain recursion): the same counts, the same
// node count, the same first covering, the same coverings in the same order (a hint book holds
// the first of each class a count meets).
TEST(CoverRun, SlicesOfAnySizeGiveTheSameResult) {
    std::vector<Shape> pieces = shapesOf(pentominoes());
    struct Case {
        Shape region;
        CoverMode mode;
    };
    Shape holed; // a square box, counted from its tightest cells
    for (const Cell& cell : rectangleRegion(8, 8))
        if (cell.x < 3 || cell.x > 4 || cell.y < 3 || cell.y > 4) holed.push_back(cell);
    const Case cases[] = {{rectangleRegion(6, 10), CoverMode::FirstOnly},
                          {rectangleRegion(4, 15), CoverMode::CountUpToSymmetry},
                          {rectangleRegion(3, 20), CoverMode::CountAll},
                          {rectangleRegion(5, 12), CoverMode::AnyCovering},
                          {holed, CoverMode::CountAll}};
    for (const Case& c : cases) {
        CoverResult whole;
        auto wholeMet = coveringsMet(c.region, pieces, c.mode, UINT64_MAX, whole);
        for (uint64_t slice : {1, 37, 1000}) {
            SCOPED_TRACE(std::to_string(int(c.mode)) + " in slices of " + std::to_string(slice));
            CoverResult sliced;
            EXPECT_EQ(coveringsMet(c.region, pieces, c.mode, slice, sliced), wholeMet);
            EXPECT_EQ(sliced.nodes, whole.nodes);
            EXPECT_EQ(sliced.solutions, whole.solutions);
            ASSERT_EQ(sliced.firstSolution.size(), whole.firstSolution.size());
            for (size_t i = 0; i < whole.firstSolution.size(); ++i)
                EXPECT_EQ(sliced.firstSolution[i].cells, whole.firstSolution[i].cells);
        }
    }
}

// Whether a covering exists, found in the quickest order, agrees with the first covering in
// order; a table of dead ends shared by both changes neither answer.
TEST(CoverRun, AnyCoveringAgreesWithTheFirstCovering) {
    const Shape corner = shapeFromPicture("#.\n##");
    Shape notch = rectangleRegion(6, 6);
    notch.erase(notch.begin() + 14); // a hole at (2, 2): 35 cells
    std::vector<Shape> fives = shapesOf(pentominoes());
    fives.resize(7);
    struct Case {
        Shape region;
        std::vector<Shape> pieces;
    };
    const Case cases[] = {{rectangleRegion(6, 10), shapesOf(pentominoes())},
                          {rectangleRegion(3, 3), copies(corner, 3)},
                          {notch, fives}};
    for (const Case& c : cases) {
        CoverLayout layout = naturalLayout(c.region);
        DeadEnds shared(layout, 10);
        CoverOptions options;
        options.deadEnds = &shared;
        CoverRun any(c.region, c.pieces, CoverMode::AnyCovering, options);
        any.step(UINT64_MAX);
        CoverRun first(c.region, c.pieces, CoverMode::FirstOnly, options);
        first.step(UINT64_MAX);
        CoverResult alone = solveCover(c.region, c.pieces, CoverMode::FirstOnly);
        EXPECT_EQ(any.result().solutions, alone.solutions);
        EXPECT_EQ(first.result().solutions, alone.solutions);
        ASSERT_EQ(first.result().firstSolution.size(), alone.firstSolution.size());
        for (size_t i = 0; i < alone.firstSolution.size(); ++i)
            EXPECT_EQ(first.result().firstSolution[i].cells, alone.firstSolution[i].cells);
    }
}

// Placements laid out once over a larger set of cells (as a hint question's searches share
// them) change neither the answer nor the nodes; a region reaching past the cache's cells
// lists its own.
TEST(CoverRun, PlacementsFromACacheChangeNothing) {
    Shape box = rectangleRegion(6, 10), noStraight = box, notch = rectangleRegion(6, 6);
    const Shape straight = shapeFromPicture("#####");
    std::vector<Shape> fives = shapesOf(pentominoes()), elevenFives;
    for (const Shape& five : fives)
        if (canonicalShape(five) != canonicalShape(straight)) elevenFives.push_back(five);
    for (int y = 0; y < 5; ++y)
        noStraight.erase(std::find(noStraight.begin(), noStraight.end(), Cell{0, y}));
    notch.erase(notch.begin() + 14);
    std::vector<Shape> sevenFives(fives.begin(), fives.begin() + 7);
    struct Case {
        const char* name;
        Shape cacheCells, region;
        std::vector<Shape> pieces;
    };
    const Case cases[] = {
        {"the whole box", box, box, fives},
        {"a region inside the cache's cells", box, noStraight, elevenFives},
        {"a region with no covering", rectangleRegion(6, 6), notch, sevenFives},
        {"a region past the cache's cells", noStraight, box, fives},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoverLayout layout = naturalLayout(c.cacheCells);
        PlacementCache cache(layout, c.cacheCells);
        CoverOptions plain, cached;
        plain.layout = cached.layout = &layout;
        cached.placements = &cache;
        CoverRun without(c.region, c.pieces, CoverMode::AnyCovering, plain);
        CoverRun with(c.region, c.pieces, CoverMode::AnyCovering, cached);
        without.step(UINT64_MAX);
        with.step(UINT64_MAX);
        EXPECT_EQ(with.result().solutions, without.result().solutions);
        EXPECT_EQ(with.result().nodes, without.result().nodes);
        ASSERT_EQ(with.result().firstSolution.size(), without.result().firstSolution.size());
        for (size_t i = 0; i < with.result().firstSolution.size(); ++i)
            EXPECT_EQ(with.result().firstSolution[i].cells,
                      without.result().firstSolution[i].cells);
    }
}

} // namespace
