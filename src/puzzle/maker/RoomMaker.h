// The room maker: proven-solvable rooms of a chosen difficulty, the same for the same seed on
// every machine (integers only, its own random numbers, containers walked in order).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/maker/RoomEffort.h"
#include "puzzle/maker/RoomLayout.h"

struct MadeRoom {
    std::string note;              // what the room is, for its ';' line (without the ';')
    std::vector<std::string> rows; // the 16 map lines
    Shape area;                    // on the grid
    std::vector<MadeShape> shapes; // on the grid, as laid out
    RoomEffort effort;
    int grade = 0;
};

// Room `index` of the pack made with `seed` at `difficulty` (1..5): each room has its own
// stream of random numbers, so a pack's first rooms do not depend on how many follow.
MadeRoom makeRoom(uint64_t seed, int difficulty, int index);

// The same with the shapes given (ids 1..13 and cells), for comparing difficulties on one set.
MadeRoom makeRoomOf(const std::vector<MadeShape>& shapes, uint64_t seed, int difficulty, int index);

std::vector<MadeRoom> makeRooms(uint64_t seed, int difficulty, int count);
