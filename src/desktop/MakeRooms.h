// --make-rooms and --daily-map: made rooms, before any of the game starts.
#pragma once

#include "desktop/DailyMapCommand.h"
#include "desktop/files/MakeRoomsCommand.h"

// Makes the pack, proves every room and saves it to the command's file; says what it did in
// one line on standard error. The exit status: 0 written, 1 not written, 2 a bad command.
int makeRoomsFromCommand(const MakeRoomsCommand& command);

// Prints the day's room as a one-room pack on standard output. The exit status: 0 printed, 1
// the room was refused (a fault of the maker), 2 a bad command.
int printDailyMap(const DailyMapCommand& command);
