// The map form of a board: read, printed back the same, and refused when it is not a map.
#include "puzzle/BoardText.h"

#include <gtest/gtest.h>

namespace {

// Checks that a text map becomes a board and prints back unchanged, and that bad maps are refused
// with a message. The tests start from this small room, sometimes damage a line, and pass it to
// readBoardMap, which fills the board and the map rows and returns an empty string on success.
// boardMap then prints the board for a given room number.
std::vector<std::string> smallRoom() {
    std::vector<std::string> rows = {
        "; a note, skipped",    "#####...............", "#:1:#...............",
        "#:::#.AB............", "#####...............",
    };
    // Adds rows of dots up to 17 lines: the note and 16 map rows. Because of the note, lines[n] is
    // board row n - 1.
    rows.resize(17, std::string(20, '.'));
    return rows;
}

TEST(BoardText, AMapReadsAndPrintsBackTheSame) {
    BoardCells board;
    std::vector<std::string> rows;
    ASSERT_EQ(readBoardMap(smallRoom(), board, rows), "");
    EXPECT_EQ(board[boardLayer][0][0], -1);
    EXPECT_EQ(board[boardLayer][2][1], 1);
    // Letters carry on after the digits: A is 10 and B is 11.
    EXPECT_EQ(board[boardLayer][7][2], 11);
    EXPECT_EQ(board[boardLayer][1][1], 0);
    EXPECT_EQ(boardMap(board, 1), rows);
}

TEST(BoardText, AreaCellsAreTheGamesNotTheMapsMarks) {
    std::vector<std::string> lines = smallRoom();
    lines[2][1] = '.'; // inside the frame: still area to the game
    lines[3][5] = ':'; // outside it: not area
    BoardCells board;
    std::vector<std::string> rows;
    ASSERT_EQ(readBoardMap(lines, board, rows), "");
    std::vector<std::string> shown = boardMap(board, 1);
    // The board holds no area marks, so boardMap works them out from the frame and both altered
    // marks come back corrected.
    EXPECT_EQ(shown[1], "#:1:#...............");
    EXPECT_EQ(shown[2], "#:::#.AB............");
}

TEST(BoardText, TilesShowWhereTheyAre) {
    BoardCells board = {};
    board[boardLayer][0][0] = -1;
    board[boardLayer][1][0] = -2;
    board[boardLayer][0][1] = -4;
    board[boardLayer][2][0] = 20;
    EXPECT_EQ(boardMap(board, 1, MapBorders::Tiles)[0].substr(0, 3), "+-?");
    // By default both border tiles print as #, which reads back as -1, so only MapBorders::Tiles
    // tells them apart. The value 20 has no character and prints as ? either way.
    EXPECT_EQ(boardMap(board, 1)[0].substr(0, 3), "##?");
}

TEST(BoardText, WhatIsNotAMapIsRefused) {
    struct Case {
        const char* name;
        int row;
        std::string line;
        std::string error;
    };
    // The row counts the note line but the message does not: row 2 is reported as y 1.
    const Case cases[] = {
        {"short line", 3, "#####", "need 16 lines of 20 characters"},
        {"unknown character", 2, "#:x:#...............", "unknown character 'x' at x 2, y 1"},
        {"lower-case id", 3, "#:::#.ab............", "unknown character 'a' at x 6, y 2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = smallRoom();
        lines[c.row] = c.line;
        BoardCells board;
        std::vector<std::string> rows;
        EXPECT_EQ(readBoardMap(lines, board, rows), c.error) << c.name;
    }
    std::vector<std::string> tooFew = smallRoom();
    // Sixteen lines remain, but one is the note, so the map is one row short.
    tooFew.pop_back();
    BoardCells board;
    std::vector<std::string> rows;
    EXPECT_EQ(readBoardMap(tooFew, board, rows), "need 16 lines of 20 characters");
}

} // namespace
