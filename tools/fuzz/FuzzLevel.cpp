// libFuzzer target: any bytes as a level file must load without a crash, leaving every cell of
// the board within -7..13 and the held layer empty.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "puzzle/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader reads files; memory-backed /dev/shm keeps that fast where it exists.
    static char path[64] = "";
    if (!path[0]) {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        snprintf(path, sizeof path, "%s/pentacove-fuzz-level-%d.lev", dir, getpid());
    }
    FILE* file = fopen(path, "wb");
    if (!file) return 0;
    fwrite(data, 1, size, file);
    fclose(file);
    static BoardCells board;
    LevelReadResult result = readLevelFile(path, board);
    if (!result.opened || result.valuesRead < 0 || result.valuesRead > levelFileValues)
        __builtin_trap();
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y) {
            int value = board[boardLayer][x][y];
            if (value < lowestCellValue || value > highestCellValue || board[heldLayer][x][y] != 0)
                __builtin_trap();
        }
    return 0;
}
