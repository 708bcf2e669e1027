// A room's hint book: every covering of its area, made from the room's level file when the
// game is built and read when the room starts, in a few hundred thousand instructions.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/RoomFits.h"

// The room as it starts, as one number: its shapes and frame, its area as the game finds it
// and the symmetries the book's coverings are mapped by. A book made for another room (or for
// the room before its level file, its area or its symmetries changed) is not this room's.
uint64_t roomDigest(const BoardCells& start, int roomNumber);
// The same of a given area (sorted) and its symmetries.
uint64_t hintBookDigest(const BoardCells& start, int roomNumber, const Shape& sortedArea,
                        const std::vector<std::vector<int>>& symmetries);

// The book's bytes: a first line "pentacove hint book 4", the room's digest (eight bytes,
// little-endian), then the kept coverings' tables as RoomFits lays them out (RoomFits.h), to be
// used as read.
std::string hintBookBytes(const RoomFits& fits, const BoardCells& start, int roomNumber);

// The book as the hints use it, its bytes kept; nothing, and `error` says why, for a book that
// is not this room's or whose tables do not fit the room.
std::shared_ptr<const RoomFits> parseHintBook(const std::string& bytes, const BoardCells& start,
                                              int roomNumber, std::string& error);

// "./levels/hints<room>.bin" beside the level files.
std::string hintBookPath(int roomNumber);

// The room's book from a file: read only when it is a regular file no larger than a book of
// the room can be, its counts checked against its size before its tables are used;
// nothing, and `error` says why, when it cannot be read, is too large or is not this room's.
std::shared_ptr<const RoomFits> readHintBookFile(const std::string& path, int roomNumber,
                                                 const BoardCells& start, std::string& error);

// The room's book from its file, hintBookPath.
std::shared_ptr<const RoomFits> readHintBook(int roomNumber, const BoardCells& start,
                                             std::string& error);
