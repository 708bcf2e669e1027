// Reading level files: the separators "%d," accepts, and damaged files.
#include "puzzle/LevelFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The value the tests put at cell number k (column k / 16, row k % 16): every legal value.
int valueAt(int k) {
    // Gives -7 to 13 in turn. The cycle of 21 does not match the column length of 16, so swapped
    // columns and rows show up: value 1 is -6, value 16 is 9.
    return k % 21 - 7;
}

std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = testing::TempDir() + "pentacove_" + name + ".lev";
    // Mode "w" empties an existing file, so a second run starts afresh, but two cases with the
    // same name would share one file.
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

// The 320 values, each followed by `separator`; a column of 16 ends with `columnEnd` instead.
std::string levelText(const std::string& separator, const std::string& columnEnd) {
    std::string text;
    // k % 16 == 15 marks the last row of a column, where columnEnd takes the place of the
    // separator.
    for (int k = 0; k < levelFileValues; ++k)
        text +=
            std::to_string(valueAt(k)) + (k % boardRows == boardRows - 1 ? columnEnd : separator);
    return text;
}

// The first `count` values, each with its comma.
std::string firstValues(int count) {
    // The length of this text is also the offset of value number count in a file written with
    // plain commas, which the out-of-range test uses to cut and join.
    std::string text;
    for (int k = 0; k < count; ++k)
        text += std::to_string(valueAt(k)) + ",";
    return text;
}

// 99 is not a value that valueAt can give, so a cell the reader failed to write stands out. Both
// layers are filled because a successful read must also clear the held layer.
void fillWithJunk(BoardCells& board) {
    for (int layer = 0; layer < 2; ++layer)
        for (int x = 0; x < boardColumns; ++x)
            for (int y = 0; y < boardRows; ++y)
                board[layer][x][y] = 99;
}

// The text is the whole file, not just the separator.
struct SeparatorCase {
    const char* name;
    std::string text;
};

class LevelSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(LevelSeparatorTest, ReadsEveryValueInColumnOrder) {
    BoardCells board;
    fillWithJunk(board);
    // The temporary path string lives until the end of this statement, so its c_str() stays valid
    // during the read.
    LevelReadResult result =
        readLevelFile(writeFile(GetParam().name, GetParam().text).c_str(), board);
    ASSERT_TRUE(result.opened);
    EXPECT_EQ(result.valuesRead, levelFileValues);
    EXPECT_TRUE(result.outOfRangeCells.empty());
    for (int k = 0; k < levelFileValues; ++k) {
        ASSERT_EQ(board[boardLayer][k / boardRows][k % boardRows], valueAt(k)) << "value " << k;
        ASSERT_EQ(board[heldLayer][k / boardRows][k % boardRows], 0) << "value " << k;
    }
}

// %d skips white space before a number, and a missing comma after it does not undo the value
// already read. That is why line breaks alone, commas alone and mixtures all give the same board.
// Reading stops after 320 values, so the junk in the last case is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LevelSeparatorTest,
    testing::Values(SeparatorCase{"OnePerLine", levelText("\n", "\n")},
                    SeparatorCase{"CommasOnOneLine", levelText(",", ",")},
                    SeparatorCase{"ColumnPerLine", levelText(",", ",\n")},
                    SeparatorCase{"ColumnPerLineNoLastComma", levelText(",", "\n")},
                    SeparatorCase{"BlanksAndTabsBefore", levelText(",\t ", ", \n\n")},
                    SeparatorCase{"ExtraValuesIgnored", levelText(",", ",") + "5,6,junk"}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

TEST(LevelFile, MissingFileLeavesTheBoardAsItWas) {
    BoardCells board;
    fillWithJunk(board);
    LevelReadResult result = readLevelFile("./no/such/level99.lev", board);
    EXPECT_FALSE(result.opened);
    // Unlike a damaged file, a file that cannot be opened must not clear the board: the 99s stay
    // in both layers.
    EXPECT_EQ(board[boardLayer][3][3], 99);
    EXPECT_EQ(board[heldLayer][3][3], 99);
}

TEST(LevelFile, ValuesOutsideTheImageTablesBecomeEmptyCells) {
    // Cell (0, 0) is value 0 of the file, cell (1, 1) value 17.
    std::string damaged = "14," + firstValues(17).substr(firstValues(1).size()) + "-8," +
                          levelText(",", ",").substr(firstValues(18).size());
    BoardCells board;
    LevelReadResult result = readLevelFile(writeFile("OutOfRange", damaged).c_str(), board);
    // Values out of range still count as read; they are only listed and replaced by 0.
    EXPECT_EQ(result.valuesRead, levelFileValues);
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(result.outOfRangeCells, (Cells{{0, 0}, {1, 1}}));
    EXPECT_EQ(board[boardLayer][0][0], 0);
    EXPECT_EQ(board[boardLayer][1][1], 0);
    EXPECT_EQ(board[boardLayer][0][1], valueAt(1)); // the neighbours are read as usual
    EXPECT_EQ(board[boardLayer][1][2], valueAt(18));
}

struct DamagedCase {
    const char* name;
    std::string text;
    int valuesRead;
};

class DamagedLevelTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLevelTest, CellsThatCannotBeReadBecomeEmpty) {
    BoardCells board;
    fillWithJunk(board);
    LevelReadResult result =
        readLevelFile(writeFile(GetParam().name, GetParam().text).c_str(), board);
    ASSERT_TRUE(result.opened);
    EXPECT_EQ(result.valuesRead, GetParam().valuesRead);
    for (int k = 0; k < levelFileValues; ++k) {
        // The first text that is not a number ends the reading, and every cell from there on must
        // be 0 and not the old 99.
        int expected = k < GetParam().valuesRead ? valueAt(k) : 0;
        ASSERT_EQ(board[boardLayer][k / boardRows][k % boardRows], expected) << "value " << k;
        ASSERT_EQ(board[heldLayer][k / boardRows][k % boardRows], 0) << "value " << k;
    }
}

// An empty file still counts as opened, with no values. Numbers after the x are not picked up,
// because %d cannot get past it. In the last case -2 is value 5 and is read, but the blank keeps
// the comma from matching, so the next %d meets the comma and fails after 6 values.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedLevelTest,
    testing::Values(DamagedCase{"Empty", "", 0}, DamagedCase{"EndsEarly", firstValues(300), 300},
                    DamagedCase{"TextInsteadOfANumber", firstValues(40) + "x,1,2,3", 40},
                    DamagedCase{"BlankBeforeAComma", firstValues(5) + "-2 ,4,5,6", 6}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

} // namespace
