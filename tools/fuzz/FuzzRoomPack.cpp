// libFuzzer target: any bytes as a room pack must parse without a crash or a hang; every room
// is either refused with its one line or playable with a board of the game's cell values.
#include <cstdint>
#include <string>

#include "puzzle/RoomPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > packFileMost) return 0; // loadRoomPack refuses a larger file unread
    PackProofOptions options;
    options.findNodes = 20000; // a fuzzed room's search stops early, refused as undecided
    RoomPack pack =
        parseRoomPack(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", options);
    if (pack.rooms.size() > size_t(packRoomsMost) + 1) __builtin_trap();
    size_t refused = pack.isPack() ? 0 : 1;
    for (const PackRoom& room : pack.rooms) {
        if (room.playable != room.refusal.empty()) __builtin_trap();
        refused += room.playable ? 0 : 1;
        if (!room.playable) continue;
        for (int x = 0; x < boardColumns; ++x)
            for (int y = 0; y < boardRows; ++y) {
                int value = room.board[boardLayer][x][y];
                if (value < lowestCellValue || value > highestCellValue ||
                    room.board[heldLayer][x][y] != 0)
                    __builtin_trap();
            }
    }
    if (pack.isPack() && pack.rooms.empty()) ++refused;
    if (pack.refusals().size() != refused) __builtin_trap();
    return 0;
}
