// Pentacove: a block-packing puzzle game in 36 rooms.
#include "desktop/Launch.h"

int main(int argc, char** argv) {
    return launchGame(argc, argv);
}
