// Loading a room's level file into the game's board and saying how it went.
#include "puzzle/LevelLoader.h"

#include <cstdio>
#include <cstring>

#include "app/GameContext.h"
#include "app/RoomInPlay.h"
#include "puzzle/LevelFile.h"

namespace {
// A pack room was proven as the pack loaded: its board is laid out as it is.
bool loadPackRoom() {
    const PackRoom* room = packRoomInPlay();
    if (!room) return false;
    std::memcpy(gameContext.board, room->board, sizeof(BoardCells));
    return true;
}
} // namespace

bool loadLevel() {
    if (packInPlay()) return loadPackRoom();
    char path[64];
    snprintf(path, sizeof path, "./levels/level%d.lev", gameContext.roomNumber);
    LevelReadResult result = readLevelFile(path, gameContext.board);
    if (!result.opened) {
        printf("File load Failed:%s\n", path);
        return false;
    }
    printf("File load Success:%s\n", path);
    for (const auto& cell : result.outOfRangeCells)
        printf("Level file %s: cell (%d, %d) holds a value outside -7..13, left empty\n", path,
               cell.first, cell.second);
    if (result.valuesRead < levelFileValues)
        printf("Level file %s: only %d of %d values could be read, the rest left empty\n", path,
               result.valuesRead, levelFileValues);
    return true;
}
