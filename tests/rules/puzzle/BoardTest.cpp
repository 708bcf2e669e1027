// The carried shape's one-cell moves and the board's text picture.
#include "puzzle/Board.h"
#include "PuzzleBoardPicture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks how a carried shape moves on the held layer and how a board is printed as text. Each move
// case places an L of three blocks, calls moveHeldShape once and compares the occupied cells with
// the expected ones. Other tests make sure that the board layer beneath is left alone and that the
// cells keep their shape id. The printed board is also the failure message of most move checks.
struct MoveCase {
    const char* name;
    MoveDirection direction;
    CellSet before;
    CellSet after;
};

// An L of three blocks whose box is 2x2, placed with its top-left corner at (x, y).
CellSet ellAt(int x, int y) {
    // The box is two cells wide and high, so on a board of 20 columns and 16 rows the last places
    // that fit are x 18 and y 14.
    return {{x, y}, {x, y + 1}, {x + 1, y + 1}};
}

class MoveHeldShapeTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveHeldShapeTest, ShiftsOneCellOrStaysAtTheEdge) {
    const MoveCase& c = GetParam();
    BoardCells board = {};
    placeCells(board, heldLayer, c.before, 5);
    moveHeldShape(board, c.direction);
    EXPECT_EQ(occupiedCells(board, heldLayer), c.after) << boardText(board);
}

// RightUpToTheEdge moves from 17 to 18 and so proves that the edge check does not stop a shape one
// column too early. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachEdge, MoveHeldShapeTest,
    testing::Values(MoveCase{"Right", MoveDirection::Right, ellAt(8, 8), ellAt(9, 8)},
                    MoveCase{"RightAtColumn19", MoveDirection::Right, ellAt(18, 8), ellAt(18, 8)},
                    MoveCase{"Left", MoveDirection::Left, ellAt(8, 8), ellAt(7, 8)},
                    MoveCase{"LeftAtColumn0", MoveDirection::Left, ellAt(0, 8), ellAt(0, 8)},
                    MoveCase{"Up", MoveDirection::Up, ellAt(8, 8), ellAt(8, 7)},
                    MoveCase{"UpAtRow0", MoveDirection::Up, ellAt(8, 0), ellAt(8, 0)},
                    MoveCase{"Down", MoveDirection::Down, ellAt(8, 8), ellAt(8, 9)},
                    MoveCase{"DownAtRow15", MoveDirection::Down, ellAt(8, 14), ellAt(8, 14)},
                    MoveCase{"RightUpToTheEdge", MoveDirection::Right, ellAt(17, 0), ellAt(18, 0)}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(MoveHeldShape, PassesOverBorderCellsAndOtherShapesWithoutTouchingThem) {
    BoardCells board = {};
    paintLayer(board, boardLayer, {"", "  ####", "  #22#", "  ####"});
    BoardCells boardBefore;
    std::memcpy(boardBefore, board, sizeof(BoardCells));
    placeCells(board, heldLayer, ellAt(0, 1), 7);
    for (int i = 0; i < 4; ++i)
        moveHeldShape(board, MoveDirection::Right);
    // After four moves the L covers (4, 1), (4, 2) and (5, 2), which are two border cells and a
    // cell of shape 2 on the board layer.
    EXPECT_EQ(occupiedCells(board, heldLayer), ellAt(4, 1));
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            ASSERT_EQ(board[boardLayer][x][y], boardBefore[boardLayer][x][y]) << boardText(board);
}

TEST(MoveHeldShape, KeepsTheShapeIdOfEveryCell) {
    BoardCells board = {};
    placeCells(board, heldLayer, ellAt(3, 3), 13);
    moveHeldShape(board, MoveDirection::Down);
    // Cell (3, 4) belongs to the shape both before and after the move, so clearing the old cells
    // after writing the new ones would lose it.
    EXPECT_EQ(board[heldLayer][3][4], 13);
    EXPECT_EQ(board[heldLayer][4][5], 13);
}

TEST(BoardText, ShowsBordersBlocksAndEmptyCellsRowByRow) {
    BoardCells board = {};
    board[boardLayer][0][0] = -3;
    board[boardLayer][1][0] = 13;
    board[heldLayer][2][1] = 4;
    std::string text = boardText(board);
    // Each cell takes three characters: a border is # with its number, an empty cell a dot.
    // Indices are column then row, so [2][1] appears third in the second line; the leading line
    // break in the last search pins it to the start of a row.
    EXPECT_NE(text.find("board layer:\n #3 13  .  ."), std::string::npos) << text;
    EXPECT_NE(text.find("held layer:\n  .  .  ."), std::string::npos) << text;
    EXPECT_NE(text.find("\n  .  .  4  ."), std::string::npos) << text;
}

} // namespace
