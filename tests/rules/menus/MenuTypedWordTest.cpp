// Typing a password: letter positions, wrapping, clearing and the grid's letters.
#include "menus/TypedWord.h"

#include <gtest/gtest.h>

namespace {

// Types letters into a TypedWord one at a time and reads back its text, position and completeness,
// then checks which letter each grid cell holds.
TEST(TypedWord, FourLettersCompleteTheWordAndWrapThePosition) {
    TypedWord word;
    EXPECT_STREQ(word.text, "    ");
    const char* letters = "RUSK";
    for (int i = 0; i < 4; ++i) {
        // The position is 0 both before the first letter and after the fourth, so complete() has
        // to tell the two apart.
        EXPECT_FALSE(word.complete());
        word.type(letters[i]);
        EXPECT_EQ(word.entryPos, (i + 1) % 4);
    }
    EXPECT_TRUE(word.complete());
    EXPECT_STREQ(word.text, "RUSK");
}

TEST(TypedWord, ClearedWordStartsAgainAtTheFirstPosition) {
    TypedWord word;
    for (char letter : {'A', 'B', 'C', 'D'})
        word.type(letter);
    word.clear();
    EXPECT_STREQ(word.text, "    ");
    // The blanks after Q show that clearing removed the old letters.
    word.type('Q');
    EXPECT_STREQ(word.text, "Q   ");
}

TEST(TypedWord, GridHoldsTheAlphabetRowByRow) {
    // A cell's letter, counted from A as 0, is row * 7 + column: {3, 2} gives 17, which is R. Z is
    // 25, so the row's last two cells are blank.
    const struct {
        int32_t column;
        int32_t row;
        char letter;
    } cases[] = {{0, 0, 'A'}, {6, 0, 'G'}, {0, 1, 'H'}, {3, 2, 'R'}, {6, 2, 'U'}, {4, 3, 'Z'}};
    for (auto c : cases)
        EXPECT_EQ(letterAt(c.column, c.row)[0], c.letter);
    EXPECT_TRUE(isBlankLetterCell(5, 3));
    EXPECT_TRUE(isBlankLetterCell(6, 3));
    EXPECT_FALSE(isBlankLetterCell(4, 3));
    EXPECT_FALSE(isBlankLetterCell(6, 2));
}

} // namespace
