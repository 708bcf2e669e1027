// Reading a room's level file (320 "%d," values in column order) into the board.
#pragma once
#include "puzzle/Board.h"

#include <utility>
#include <vector>

constexpr int levelFileValues = boardColumns * boardRows;

struct LevelReadResult {
    bool opened;
    int valuesRead; // values that were read as numbers, out of levelFileValues
    std::vector<std::pair<int, int>> outOfRangeCells; // (column, row) of values left empty
};

// Fills the board layer from the file and empties the held layer. A file that cannot be opened
// leaves the board untouched. Values outside -7..13 and values that cannot be read become 0.
LevelReadResult readLevelFile(const char* path, BoardCells& board);
