// The password words and their lookup; entry k is shown by the overworld after room k.
#include "menus/PasswordTable.h"

#include <cstring>

const char* const passwordTable[36] = {
    "RUSK", // opens room select
    "MOSS", "FERN", "PALM", "REEF", "TIDE", "DUNE", "KELP", "CRAB", "GULL", "WAVE", "SAND", "COVE",
    "PIER", "HULL", "MAST", "SAIL", "BUOY", "LAMP", "ROPE", "KNOT", "WREN", "SEAL", "FOAM", "SALT",
    "ROCK", "CLAM", "SWIM", "ISLE", "BEAM", "GLOW", "STAR", "MOON", "DAWN", "DUSK", "HOME",
};

int findPassword(const char* text) {
    for (int index = 0; index < 36; ++index) {
        if (std::strcmp(text, passwordTable[index]) == 0) return index;
    }
    return -1;
}
