// The difficulty of a pack room: the one place where the room generator's grade is asked.
#include "puzzle/RoomDifficulty.h"

std::string packRoomDifficultyText(const PackRoom&) {
    // No grade yet: the generator's measure answers here once it is built.
    return "-";
}
