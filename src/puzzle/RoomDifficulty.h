// The difficulty grade of a proven pack room, as `--check-rooms` prints it.
#pragma once
#include <string>

#include "puzzle/RoomPack.h"

// The grade 1..5 as text; "-" while no grade is given for the room.
std::string packRoomDifficultyText(const PackRoom& room);
