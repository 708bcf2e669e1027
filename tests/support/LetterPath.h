// The presses that walk the password screen's letter cursor to a letter, for the players
// that drive whole games (the road player, the soak's pilot).
#pragma once
#include <vector>

// Cursor moves on the letter grid from (row, column) to a letter: up before sideways, and
// sideways before down, so that the short last row is never entered past its end.
void moveToLetter(std::vector<int>& taps, int& row, int& column, char letter);
