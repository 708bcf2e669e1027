// The room checker on small hand-made boards: each fault of a layout is caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomAnalysis.h"
#include "puzzle/BoardText.h"

namespace {

// A 3x3 frame with two corners and a bar beside it: a valid, solvable room.
const std::vector<std::string> goodRoom = {
    "+---+.11..", "|:::|.1...", "|:::|...3.", "|:::|.2.3.",
    "+---+.223.", "..........", "..........",
};

// Rows of text to a board: '+', '-', '|' frame cells, '.' and ':' empty, digits blocks.
void fillBoard(BoardCells& board, const std::vector<std::string>& rows) {
    // Both layers are cleared first, so cells beyond the given rows stay empty, and layer 1 stays
    // empty throughout.
    for (int layer = 0; layer < 2; ++layer)
        for (int x = 0; x < boardColumns; ++x)
            for (int y = 0; y < boardRows; ++y)
                board[layer][x][y] = 0;
    // Text is read row by row, but the board is indexed column first: rows[y][x] goes to
    // board[0][x][y].
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            char c = rows[y][x];
            if (c == '+')
                board[0][x][y] = -1;
            else if (c == '-')
                board[0][x][y] = -2;
            else if (c == '|')
                board[0][x][y] = -4;
            else if (c >= '1' && c <= '9')
                board[0][x][y] = c - '0';
        }
}

// Analyses the rows as room 1. The default reading stands for a level file read in full with no
// refused values, so any problem found then comes from the layout itself.
RoomAnalysis analyze(const std::vector<std::string>& rows,
                     LevelReadResult reading = {true, levelFileValues, {}}) {
    BoardCells board;
    fillBoard(board, rows);
    return analyzeRoom(board, reading, 1, AnalysisBudget{});
}

// Works on its own copy of the rows, so calls can be nested to change several cells. Column comes
// before row, and both must lie inside the text, as nothing checks them.
std::vector<std::string> with(std::vector<std::string> rows, int x, int y, char c) {
    rows[y][x] = c;
    return rows;
}

TEST(RoomAnalysis, AGoodRoomIsValidSolvableAndCounted) {
    RoomAnalysis room = analyze(goodRoom);
    // The message after << is evaluated only when the check fails, so problems[0] is not touched
    // on an empty list.
    EXPECT_TRUE(room.problems.empty()) << room.problems[0];
    EXPECT_TRUE(room.solvable);
    EXPECT_EQ(room.area.size(), 9u);
    EXPECT_EQ(room.shapes.size(), 3u);
    EXPECT_EQ(room.count.solutions, 1u);
    // The bar can lie along any of the four sides, with two ways to place the corners beside it: 8
    // coverings, which the symmetries of the square turn into one another, hence the single
    // solution above.
    EXPECT_EQ(room.count.allSolutions, 8u);
}

struct FaultCase {
    const char* name;
    std::vector<std::string> rows;
    const char* problem; // a word of the expected message
};

class RoomFault : public testing::TestWithParam<FaultCase> {};

TEST_P(RoomFault, IsReported) {
    RoomAnalysis room = analyze(GetParam().rows);
    ASSERT_FALSE(room.problems.empty());
    bool mentioned = false;
    for (const std::string& problem : room.problems)
        mentioned |= problem.find(GetParam().problem) != std::string::npos;
    EXPECT_TRUE(mentioned) << room.problems[0];
    EXPECT_FALSE(room.solvable);
}

// Without its cell at (8, 4) the bar has two cells, leaving 8 blocks for an area of 9. It is built
// from goodRoom at start-up and so must stay below it.
const std::vector<std::string> shortBar = with(goodRoom, 8, 4, '.');

// The idInTwoParts case puts the lost cell back at (8, 6), apart from the bar, so the total is 9
// again and only the connection is wrong. The unsolvable case bends the bar into a third corner: 9
// cells still, but three corners cannot fill a 3x3 square.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RoomFault,
    testing::Values(FaultCase{"idInTwoParts", with(shortBar, 8, 6, '3'), "separate parts"},
                    FaultCase{"areaLargerThanShapes", shortBar, "cells, the shapes"},
                    FaultCase{"shapeInsideTheArea", with(shortBar, 2, 2, '3'), "inside the area"},
                    FaultCase{"unsolvable", with(with(goodRoom, 8, 2, '.'), 9, 3, '3'),
                              "unsolvable"},
                    FaultCase{"noFrame", {"..1..", ".11.."}, "encloses no cell"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The board is the good one, so the single problem must come from the refused entry in the
// reading.
TEST(RoomAnalysis, ValuesTheLoaderRefusedAreReported) {
    LevelReadResult reading{true, levelFileValues, {{4, 7}}};
    RoomAnalysis room = analyze(goodRoom, reading);
    ASSERT_EQ(room.problems.size(), 1u);
    EXPECT_NE(room.problems[0].find("(4, 7)"), std::string::npos);
}

// The board is empty, with no frame to enclose anything, so the 60 cells can come only from the
// room number.
TEST(RoomAnalysis, TheFixedBandOfRoom17IsTheArea) {
    BoardCells board;
    fillBoard(board, {});
    LevelReadResult reading{true, levelFileValues, {}};
    RoomAnalysis room = analyzeRoom(board, reading, 17, AnalysisBudget{});
    EXPECT_EQ(room.area.size(), 60u);
}

// The 10 characters of each row come back as 20, the full board width. Enclosed and outside cells
// both hold 0 on the board; only the enclosed ones are drawn as ':'.
TEST(RoomPicture, ShowsFrameAreaAndBlocks) {
    BoardCells board;
    fillBoard(board, goodRoom);
    std::vector<std::string> picture = boardMap(board, 1, MapBorders::Tiles);
    EXPECT_EQ(picture[3], "|:::|.2.3...........");
    EXPECT_EQ(picture[0], "+---+.11............");
}

} // namespace
