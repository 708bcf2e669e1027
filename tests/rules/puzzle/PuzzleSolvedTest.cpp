// The solved test: enclosed cells of a frame, and the fixed areas of rooms 17 and 32.
#include "PuzzleBoardPicture.h"
#include "puzzle/SolvedTest.h"

#include <gtest/gtest.h>

namespace {

// The rows are a picture for paintLayer, and solved is the verdict expected for that picture in
// that room. The same picture may get another verdict under another room number.
struct SolvedCase {
    // GoogleTest appends this to the test's name, so it must be unique within the suite and made
    // of letters and digits.
    const char* name;
    int roomNumber;
    std::vector<std::string> rows;
    bool solved;
};

class SolvedTest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedTest, JudgesTheBoardLayer) {
    // Zeroed first, because paintLayer writes just the cells its strings reach and short rows rely
    // on the rest being empty.
    BoardCells board = {};
    paintLayer(board, boardLayer, GetParam().rows);
    EXPECT_EQ(isPuzzleSolved(board, GetParam().roomNumber), GetParam().solved) << boardText(board);
}

// Room 17's area is rows 6..8 across the grid.
std::vector<std::string> room17(const std::string& row7) {
    // Rows 6 and 8 are always filled, so row7 alone decides the verdict: 19 characters leave
    // column 19 empty, and a '#' puts a border inside the area.
    std::string full(boardColumns, '3');
    return {"", "", "", "", "", "####################", full, row7, full, "####################"};
}

// Room 32's area: columns 7..9 of rows 0..14 and columns 10..14 of rows 6..8.
std::vector<std::string> room32(char gapAt6, char gapAt14) {
    std::vector<std::string> rows;
    for (int y = 0; y < boardRows; ++y) {
        // Six spaces put this border in column 6, so the next three characters land in columns
        // 7..9 and the arm's five in columns 10..14, with its closing border in column 15.
        std::string row = "      #";
        // Row 15 lies below the area and closes it with borders.
        row += y == 15 ? "###" : "111";
        if (y >= 6 && y <= 8)
            row += "22222#";
        else
            row += "#";
        rows.push_back(row);
    }
    // Indexed row first, the reverse of the board's column then row: this is the arm's last cell,
    // (14, 6), and the next line sets (8, 14).
    rows[6][14] = gapAt6;
    rows[14][8] = gapAt14;
    return rows;
}

// An empty cell counts as enclosed when borders lie somewhere to its left, right, top and bottom.
// That is why the last case is solved as room 3 although (14, 6) is empty: column 14 has no border
// above row 6.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SolvedTest,
    testing::Values(
        SolvedCase{"FilledFrame", 3, {"", " #####", " #123#", " #113#", " #####"}, true},
        SolvedCase{"FrameWithAnEmptyCell", 3, {"", " #####", " #12.#", " #113#", " #####"}, false},
        // A cell of the frame's wall left out is not enclosed: nothing lies above it.
        SolvedCase{"GapInTheFrameWall", 3, {"", " ##.##", " #123#", " #113#", " #####"}, true},
        SolvedCase{"ShapesOutsideTheFrameDoNotMatter",
                   3,
                   {"5 6", " ###  7", " #1#", " ###", "", "  88"},
                   true},
        SolvedCase{"EmptyCellsOutsideTheFrame", 3, {"", " ###", " #1#", " ###    ."}, true},
        SolvedCase{"BordersOnOneSideOnly", 3, {"#", "#.", "#.."}, true},
        SolvedCase{"NoEnclosedCellAtAll", 3, {}, true},
        // Border cells far apart still enclose everything between them.
        SolvedCase{"FarBordersEnclose", 3, {"", "    #", "#   .   #", "    #"}, false},
        SolvedCase{"Room17Filled", 17, room17(std::string(boardColumns, '4')), true},
        SolvedCase{"Room17MissingColumn19", 17, room17(std::string(19, '4')), false},
        SolvedCase{"Room17BorderInTheArea", 17, room17("4444#444444444444444"), false},
        SolvedCase{"Room17IgnoresEnclosedCellsElsewhere",
                   17,
                   {"", "###", "#.#", "###", "", "", std::string(20, '1'), std::string(20, '2'),
                    std::string(20, '3')},
                   true},
        SolvedCase{"Room32Filled", 32, room32('2', '1'), true},
        SolvedCase{"Room32MissingTheArmsEnd", 32, room32('.', '1'), false},
        SolvedCase{"Room32MissingRow14", 32, room32('2', '.'), false},
        SolvedCase{"RoomThreeJudgesRoom32sLayoutByItsFrame", 3, room32('.', '1'), true}),
    [](const testing::TestParamInfo<SolvedCase>& info) { return info.param.name; });

// The board stays empty, so the areas have to come from the room number and not from a frame.
TEST(AreaCell, FollowsTheFixedAreasOfRooms17And32) {
    BoardCells board = {};
    // The points sit on the areas' outermost cells and just past them: for room 32, (9, 14) is in
    // and (8, 15) is out, while (10, 9) lies right below the arm.
    struct Case {
        int room, x, y;
        bool inArea;
    } cases[] = {
        {17, 0, 6, true},  {17, 19, 8, true},  {17, 10, 5, false}, {17, 10, 9, false},
        {32, 7, 0, true},  {32, 9, 14, true},  {32, 8, 15, false}, {32, 6, 7, false},
        {32, 14, 6, true}, {32, 15, 7, false}, {32, 12, 5, false}, {32, 10, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAreaCell(board, c.room, c.x, c.y), c.inArea)
            << "room " << c.room << " cell " << c.x << "," << c.y;
}

} // namespace
