// Loading the current room's level file into the board.
#pragma once

// Reads "./levels/level<roomNumber>.lev"; a file that cannot be opened leaves the board as it
// was and gives false. Reports on standard output what it loaded and what it had to mend.
bool loadLevel();
