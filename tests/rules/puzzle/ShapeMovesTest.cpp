// Lifting, putting down, turning and mirroring shapes on the board.
#include "puzzle/ShapeMoves.h"
#include "PuzzleBoardPicture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Callers declare their board without a value, so everything is cleared here before the shape goes
// on the held layer. Calling this again on the same board discards what was there.
BoardCells& carrying(BoardCells& board, const CellSet& cells) {
    std::memset(board, 0, sizeof(BoardCells));
    // Later checks look for this id 6 to see that a turn or a drop keeps the shape's id.
    placeCells(board, heldLayer, cells, 6);
    return board;
}

// Cells are (column, row) sets, so the order in which a case lists them does not matter.
struct TurnCase {
    const char* name;
    CellSet before;
    CellSet after;
};

class TurnPlacementTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnPlacementTest, PutsTheTurnedShapeWhereItsBoxBelongs) {
    BoardCells board;
    carrying(board, GetParam().before);
    // A refused turn ends the test here, because comparing cells after it would say nothing about
    // placement.
    ASSERT_TRUE(turnHeldShape(board));
    EXPECT_EQ(occupiedCells(board, heldLayer), GetParam().after) << boardText(board);
}

// The turn is clockwise: in a box of height h, the cell at offset (dx, dy) goes to offset (h - 1 -
// dy, dx) of the new box. A line of five keeps its middle cell, so columns 4..8 of row 10 become
// rows 8..12 of column 6. In the two by three case (5, 3) has offset (0, 0) and goes to offset (2,
// 0) of the box starting at (5, 4), which is (7, 4).
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TurnPlacementTest,
    testing::Values(
        TurnCase{"FiveLyingInRow10StandsInColumn6", lineCells(4, 10, 5, false),
                 lineCells(6, 8, 5, true)},
        TurnCase{"FiveStandingInColumn6LiesInRow10", lineCells(6, 8, 5, true),
                 lineCells(4, 10, 5, false)},
        TurnCase{"ThreeLyingInRow14StandsInColumn4", lineCells(3, 14, 3, false),
                 lineCells(4, 13, 3, true)},
        // A 2 wide, 3 tall box at columns 5..6, rows 3..5: the top-left corner of the old box
        // becomes the top-right corner of the new one.
        TurnCase{"TwoByThreeBecomesThreeByTwo",
                 {{5, 3}, {6, 3}, {5, 4}, {6, 4}, {5, 5}},
                 {{5, 4}, {6, 4}, {7, 4}, {6, 5}, {7, 5}}},
        TurnCase{"CrossTurnsInPlace",
                 {{10, 4}, {9, 5}, {10, 5}, {11, 5}, {10, 6}},
                 {{10, 4}, {9, 5}, {10, 5}, {11, 5}, {10, 6}}},
        TurnCase{"SquareBoxTurnsInsideItself", {{2, 2}, {2, 3}, {3, 3}}, {{2, 2}, {3, 2}, {2, 3}}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// Shared by the tests that turn twice and the ones where the turn is refused; neither needs a list
// of resulting cells.
struct BoxCase {
    const char* name;
    CellSet cells;
};

class TurnTwiceTest : public testing::TestWithParam<BoxCase> {};

// Two turns leave the shape upside down, so its cells may differ from the start. The box and the
// number of cells must not, or a shape would wander or lose blocks as the player keeps turning it.
TEST_P(TurnTwiceTest, ComesBackToTheSameColumnsAndRows) {
    BoardCells board;
    carrying(board, GetParam().cells);
    // Measured before turning, because turnHeldShape changes the board in place.
    ShapeBox before = heldShapeBox(board);
    ASSERT_TRUE(turnHeldShape(board));
    ASSERT_TRUE(turnHeldShape(board));
    ShapeBox after = heldShapeBox(board);
    EXPECT_EQ(after.minX, before.minX) << boardText(board);
    EXPECT_EQ(after.maxX, before.maxX) << boardText(board);
    EXPECT_EQ(after.minY, before.minY) << boardText(board);
    EXPECT_EQ(after.maxY, before.maxY) << boardText(board);
    EXPECT_EQ(occupiedCells(board, heldLayer).size(), GetParam().cells.size());
}

// Boxes with one odd and one even side are the delicate ones, as their centre cannot stay put. The
// worked two by three box went from columns 5..6, rows 3..5 to columns 5..7, rows 4..5, moving its
// centre half a cell each way, and the second turn has to take that back.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TurnTwiceTest,
    testing::Values(BoxCase{"FiveByOne", lineCells(7, 8, 5, false)},
                    BoxCase{"OneByFive", lineCells(9, 5, 5, true)},
                    BoxCase{"FourByTwo", {{6, 7}, {7, 7}, {8, 7}, {9, 7}, {9, 8}}},
                    BoxCase{"TwoByFour", {{9, 5}, {9, 6}, {9, 7}, {9, 8}, {10, 5}}},
                    BoxCase{"ThreeByTwo", {{6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}}},
                    BoxCase{"TwoByThree", {{6, 7}, {7, 7}, {6, 8}, {6, 9}}},
                    BoxCase{"ThreeByOne", lineCells(7, 8, 3, false)},
                    BoxCase{"OneByThree", lineCells(7, 8, 3, true)}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

class TurnRefusedTest : public testing::TestWithParam<BoxCase> {};

// A turn is all or nothing: when it returns false, no cell may have moved or been cut off at the
// edge.
TEST_P(TurnRefusedTest, ChangesNothingWhenACellWouldLeaveTheGrid) {
    BoardCells board;
    carrying(board, GetParam().cells);
    EXPECT_FALSE(turnHeldShape(board));
    EXPECT_EQ(occupiedCells(board, heldLayer), GetParam().cells) << boardText(board);
}

// Each line of five needs two cells on both sides of its middle. Lying in row 15 it would stand in
// rows 13..17, in row 0 in rows -2..2, and standing in column 19 it would lie in columns 17..21.
INSTANTIATE_TEST_SUITE_P(
    GridEdges, TurnRefusedTest,
    testing::Values(BoxCase{"FiveLyingInRow15", lineCells(2, 15, 5, false)},
                    BoxCase{"FiveLyingInRow0", lineCells(2, 0, 5, false)},
                    BoxCase{"FiveStandingInColumn0", lineCells(0, 5, 5, true)},
                    BoxCase{"FiveStandingInColumn19", lineCells(19, 5, 5, true)},
                    BoxCase{"FourLyingInRow0", {{3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(TurnHeldShape, IgnoresBorderCellsAndShapesUnderTheTurnedShape) {
    BoardCells board;
    carrying(board, lineCells(4, 10, 5, false));
    // The line will stand in column 6, rows 8..12, so this cell and the next are both ends of its
    // new place. Turning looks at the grid's edges alone; what lies below matters when the shape
    // is dropped.
    board[boardLayer][6][8] = -2;
    board[boardLayer][6][12] = 9;
    EXPECT_TRUE(turnHeldShape(board));
    EXPECT_EQ(board[heldLayer][6][8], 6);
    EXPECT_EQ(board[boardLayer][6][8], -2);
    EXPECT_EQ(board[boardLayer][6][12], 9);
}

struct MirrorCase {
    const char* name;
    FlipAxis axis;
    CellSet before;
    CellSet after;
};

class MirrorTest : public testing::TestWithParam<MirrorCase> {};

// Mirroring keeps the box, so unlike a turn it cannot leave the grid and there is no result to
// check. Left to right, a cell in column x goes to minX + maxX - x; top to bottom does the same
// with rows.
TEST_P(MirrorTest, MirrorsInsideTheShapesOwnBox) {
    BoardCells board;
    carrying(board, GetParam().before);
    mirrorHeldShape(board, GetParam().axis);
    EXPECT_EQ(occupiedCells(board, heldLayer), GetParam().after) << boardText(board);
}

// An L standing in a 2 wide, 3 tall box: its foot points right.
CellSet ellBox(int x, int y) {
    // The foot is the one cell without a partner in either direction, so each mirror gives a
    // visibly different shape.
    return {{x, y}, {x, y + 1}, {x, y + 2}, {x + 1, y + 2}};
}

// For the L at (5, 5), top to bottom sends the foot from (6, 7) to row 5 + 7 - 7 = 5. The last two
// cases touch row 15 and column 0, where mirroring about any line other than the box's own middle
// could push cells off the grid.
INSTANTIATE_TEST_SUITE_P(
    Axes, MirrorTest,
    testing::Values(
        MirrorCase{
            "TopBottom", FlipAxis::TopBottom, ellBox(5, 5), {{5, 5}, {6, 5}, {5, 6}, {5, 7}}},
        MirrorCase{
            "LeftRight", FlipAxis::LeftRight, ellBox(5, 5), {{6, 5}, {6, 6}, {6, 7}, {5, 7}}},
        MirrorCase{"TopBottomAgainstRow15",
                   FlipAxis::TopBottom,
                   ellBox(0, 13),
                   {{0, 13}, {1, 13}, {0, 14}, {0, 15}}},
        MirrorCase{"LeftRightAgainstColumn0",
                   FlipAxis::LeftRight,
                   ellBox(0, 13),
                   {{1, 13}, {1, 14}, {1, 15}, {0, 15}}}),
    [](const testing::TestParamInfo<MirrorCase>& info) { return info.param.name; });

TEST(LiftShape, TakesEveryCellOfTheIdUnderTheHandAndNothingElse) {
    BoardCells board = {};
    // The 1 in the last row touches no other 1, yet it must be lifted as well: a shape is all
    // cells sharing an id, connected or not.
    paintLayer(board, boardLayer, {"#####", "#112#", "#132#", "#####", " 1"});
    ASSERT_TRUE(liftShape(board, 1, 2));
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{1, 1}, {2, 1}, {1, 2}, {1, 4}}));
    // Lifted cells are emptied on the board layer, while the neighbours with ids 2 and 3 stay.
    EXPECT_EQ(board[boardLayer][1][1], 0);
    EXPECT_EQ(board[boardLayer][2][2], 3);
    EXPECT_EQ(board[boardLayer][3][1], 2);
}

TEST(LiftShape, RefusesEmptyAndBorderCells) {
    // The first cell is a border; the second lies beyond the picture, where the board is still
    // zero.
    for (GridCell hand : {GridCell{0, 0}, GridCell{9, 9}}) {
        // Made anew for each hand position, so the first attempt cannot affect the second.
        BoardCells board = {};
        paintLayer(board, boardLayer, {"##", "#1"});
        EXPECT_FALSE(liftShape(board, hand.column, hand.row));
        EXPECT_TRUE(occupiedCells(board, heldLayer).empty());
        EXPECT_EQ(board[boardLayer][1][1], 1);
    }
}

// The picture is the board layer below a held shape that is the same in each case.
struct OverlapCase {
    const char* name;
    std::vector<std::string> boardRows;
    bool overlaps;
};

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, RefusesADropOnAnyOccupiedCell) {
    BoardCells board = {};
    paintLayer(board, boardLayer, GetParam().boardRows);
    // Three cells of a two by two box; the box's fourth cell, (2, 3), is not part of the shape.
    placeCells(board, heldLayer, {{2, 2}, {3, 2}, {3, 3}}, 4);
    EXPECT_EQ(heldShapeOverlaps(board), GetParam().overlaps) << boardText(board);
}

// NeighboursOnly has a border at (2, 3), inside the shape's box but under none of its cells, so
// comparing boxes instead of cells would wrongly report an overlap. One occupied cell under the
// shape is enough to refuse, be it border or block.
INSTANTIATE_TEST_SUITE_P(
    Cells, OverlapTest,
    testing::Values(OverlapCase{"EmptyBoard", {}, false},
                    OverlapCase{"BorderUnderOneBlock", {"", "", "", "   #"}, true},
                    OverlapCase{"BlockUnderOneBlock", {"", "", "  9"}, true},
                    OverlapCase{"NeighboursOnly", {"  ###", "  #.#", " #..#", " ##.#"}, false},
                    OverlapCase{"OutsideTheFrame", {"", "", "", "", "####"}, false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

// The hand fields give the cell that putDownHeldShape should return.
struct DropCase {
    const char* name;
    CellSet cells;
    int handColumn, handRow;
};

class PutDownTest : public testing::TestWithParam<DropCase> {};

TEST_P(PutDownTest, LeavesTheHandOnTheLowestCellOfTheRightmostColumn) {
    BoardCells board;
    carrying(board, GetParam().cells);
    // The cells move from the held layer to the board layer, and the returned cell is where the
    // hand reappears.
    GridCell hand = putDownHeldShape(board);
    EXPECT_EQ(hand.column, GetParam().handColumn);
    EXPECT_EQ(hand.row, GetParam().handRow);
    EXPECT_TRUE(occupiedCells(board, heldLayer).empty());
    EXPECT_EQ(occupiedCells(board, boardLayer), GetParam().cells);
    // The returned cell must belong to the shape and still carry its id, so that the hand can lift
    // it again straight away.
    EXPECT_EQ(board[boardLayer][hand.column][hand.row], 6);
}

// The column is chosen first, then the lowest cell in it. Hook shows the order: (4, 5) is lower,
// but column 5 is further right and holds just (5, 2), so the hand goes there.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PutDownTest,
    testing::Values(DropCase{"Lying", lineCells(4, 10, 5, false), 8, 10},
                    DropCase{"Standing", lineCells(6, 8, 5, true), 6, 12},
                    DropCase{"Ell", ellBox(5, 5), 6, 7},
                    DropCase{"Hook", {{3, 3}, {4, 3}, {4, 4}, {3, 5}, {4, 5}, {5, 2}}, 5, 2},
                    DropCase{"BottomRightCorner", {{19, 15}, {18, 15}}, 19, 15}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

} // namespace
