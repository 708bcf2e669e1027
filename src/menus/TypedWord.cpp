// Letter grid lookup and the typing of a four-letter word.
#include "menus/TypedWord.h"

const char* const letterGrid[letterColumns * letterRows] = {
    "A", "B", "C", "D", "E", "F", "G", //
    "H", "I", "J", "K", "L", "M", "N", //
    "O", "P", "Q", "R", "S", "T", "U", //
    "V", "W", "X", "Y", "Z", " ", " ",
};

const char* letterAt(int32_t column, int32_t row) {
    return letterGrid[letterColumns * row + column];
}

bool isBlankLetterCell(int32_t column, int32_t row) {
    return row == 3 && column >= 5;
}

void TypedWord::type(char letter) {
    text[entryPos] = letter;
    entryPos = entryPos >= 3 ? 0 : entryPos + 1;
}

// A refused word is emptied; entryPos has already wrapped back to the first position.
void TypedWord::clear() {
    for (int i = 0; i < 4; ++i)
        text[i] = ' ';
}
