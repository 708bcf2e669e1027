// The letter grid of the password screen and the word the player types on it.
#pragma once
#include <cstdint>

constexpr int letterColumns = 7;
constexpr int letterRows = 4;

// Row by row; the two last cells are blank and never drawn nor reachable.
extern const char* const letterGrid[letterColumns * letterRows];

const char* letterAt(int32_t column, int32_t row);
bool isBlankLetterCell(int32_t column, int32_t row);

// Four characters, spaces until typed; the next letter goes to entryPos, wrapping after four.
struct TypedWord {
    char text[5] = {' ', ' ', ' ', ' ', '\0'};
    int32_t entryPos = 0;

    void type(char letter);
    // The word is complete once its fourth character is no longer a space.
    bool complete() const { return text[3] != ' '; }
    void clear();
};
