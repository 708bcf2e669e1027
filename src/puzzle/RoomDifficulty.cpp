// The difficulty of a pack room: the one place where the room generator's grade is asked.
#include "puzzle/RoomDifficulty.h"

#include "puzzle/maker/MadePack.h"

std::string packRoomDifficultyText(const PackRoom& room) {
    return std::to_string(boardGrade(room.board, packAreaRoomNumber));
}
