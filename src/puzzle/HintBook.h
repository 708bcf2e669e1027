// A room's hint book: every covering of its area, made from the room's level file when the
// game is built and read when the room starts.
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

// The book's text: a first line "pentacove hint book 3 <digest>", then every covering of the
// area, one of each class under its symmetries, one a line: a letter for each cell of the area
// (row by row from the top, each from the left), 'a' for shape 1 to 'm' for shape 13; and a
// last line "end <coverings>".
std::string hintBookText(const RoomFits& fits, const BoardCells& start, int roomNumber);

// The book as the hints use it; nothing, and `error` says why, for a book that is not this
// room's or holds a line that is not a covering of its area by its shapes.
std::shared_ptr<const RoomFits> parseHintBook(const std::string& text, const BoardCells& start,
                                              int roomNumber, std::string& error);

// "./levels/hints<room>.txt" beside the level files.
std::string hintBookPath(int roomNumber);

// The room's book from a file: read only when it is a regular file no larger than a book of
// the room can be, its end line's count checked against its size before its lines are read;
// nothing, and `error` says why, when it cannot be read, is too large or is not this room's.
std::shared_ptr<const RoomFits> readHintBookFile(const std::string& path, int roomNumber,
                                                 const BoardCells& start, std::string& error);

// The room's book from its file, hintBookPath.
std::shared_ptr<const RoomFits> readHintBook(int roomNumber, const BoardCells& start,
                                             std::string& error);
