// Walking the letter cursor, up first, then sideways, then down.
#include "support/LetterPath.h"

#include "platform/Buttons.h"

// Appends one button per step and moves row and column along, so the next call starts where this
// one ended; Z is index 25, row 3, column 4.
void moveToLetter(std::vector<int>& taps, int& row, int& column, char letter) {
    int index = letter - 'A';
    int targetRow = index / 7, targetColumn = index % 7;
    for (; row > targetRow; --row)
        taps.push_back(ButtonUp);
    for (; column < targetColumn; ++column)
        taps.push_back(ButtonRight);
    for (; column > targetColumn; --column)
        taps.push_back(ButtonLeft);
    for (; row < targetRow; ++row)
        taps.push_back(ButtonDown);
}
