// The heads-up texts of the puzzle room: its number and the time spent in it.
#pragma once

// "Room Number: %d" at (30, 0) and "Time: %02d:%02d:%02d" at (175, 0), in white.
void drawHud();
