// A pack of made rooms as pack text, every room proven by the pack's own proof first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/RoomPack.h"
#include "puzzle/maker/RoomMaker.h"

struct MadePack {
    std::string text;                // the whole pack file
    std::vector<std::string> faults; // a room the proof refused or the maker could not make
};

// Each room proven as a pack room (proveRoom) before it is written; its note names what it
// is and its grade.
MadePack makeRoomPack(uint64_t seed, int difficulty, int count);

// One made room as a proven pack room, or its fault.
PackRoom provenRoom(const MadeRoom& room, int number);

// The grade of a board's room: its area by the game's rule for `roomNumber` (the fixed areas
// of rooms 17 and 32; a pack room's is packAreaRoomNumber) and its shapes by id.
int boardGrade(const BoardCells& board, int roomNumber);
