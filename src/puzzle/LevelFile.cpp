// Reading a level file: one "%d," conversion per cell, column after column.
#include "puzzle/LevelFile.h"

#include <cstdio>

#include "platform/RegularFile.h"

LevelReadResult readLevelFile(const char* path, BoardCells& board) {
    LevelReadResult result{false, 0, {}};
    FILE* file = openRegularFile(path);
    if (file == nullptr) return result;
    result.opened = true;
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y) {
            int value = 0;
            // A value that cannot be read leaves the cell empty rather than undefined.
            if (std::fscanf(file, "%d,", &value) == 1)
                ++result.valuesRead;
            else
                value = 0;
            // There is no picture for any other value, so the cell stays empty.
            if (value < lowestCellValue || value > highestCellValue) {
                result.outOfRangeCells.emplace_back(x, y);
                value = 0;
            }
            board[boardLayer][x][y] = value;
            board[heldLayer][x][y] = 0;
        }
    }
    std::fclose(file);
    return result;
}
