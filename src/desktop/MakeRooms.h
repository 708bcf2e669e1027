// --make-rooms: a pack of made rooms written the safe way, before any of the game starts.
#pragma once

#include "desktop/files/MakeRoomsCommand.h"

// Makes the pack, proves every room and saves it to the command's file; says what it did in
// one line on standard error. The exit status: 0 written, 1 not written, 2 a bad command.
int makeRoomsFromCommand(const MakeRoomsCommand& command);
