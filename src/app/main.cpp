// Pentacove: a block-packing puzzle game in 36 rooms.
#include "app/GameMain.h"

int main(int, char**) { return runGame(); }
