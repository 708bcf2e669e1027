// The furthest room of the 36 the player has reached (entered, or come to the door of by
// solving the one before), kept in progress.txt beside the best times, so that a player can go
// on from there without a password written down.
#pragma once
#include <string>

// The furthest room reached, 1..36, or 0 when none is known. A damaged line is said in one line
// on standard error and read as none.
int parseFurthestRoom(const std::string& text, std::string& damaged);
std::string furthestRoomText(int room);

// Loads the file (missing: 0).
int loadFurthestRoom(const std::string& path);

// Notes that `room` was reached: saved the safe way when it is further than the file's. This
// run's furthest room is kept in memory when the file cannot be saved.
void noteRoomReached(const std::string& path, int room);

// The room number a continue enters the road with, as the password shown after the room before
// would: the overworld then offers the furthest room as its next building (room 1: the road of
// a new game, to the first walk). -1 when no room was reached yet.
int continueRoomNumber(int furthestRoom);
