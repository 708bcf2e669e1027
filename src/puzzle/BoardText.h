// The text form of a board, as the room maps of content/levels write it: one line of 20
// characters per grid row, '#' a frame cell, ':' an empty cell of the area to fill (the game's
// own area rule, SolvedTest.h), '.' an empty cell outside it, '1'..'9' and 'A'..'D' a block of
// the shape with id 1..13.
#pragma once
#include <string>
#include <vector>

#include "puzzle/Board.h"

// How frame cells are written: '#' as in the maps, or their tiles (corners '+', edges '-', '|').
enum class MapBorders { Frame, Tiles };

// The board layer in the map form; a value no map can hold shows as '?'.
std::vector<std::string> boardMap(const BoardCells& board, int roomNumber,
                                  MapBorders borders = MapBorders::Frame);

// One map character as a cell value: '#' a frame cell (-1), '1'..'9' and 'A'..'D' a block,
// anything else empty.
int32_t mapCellValue(char c);

// Reads a map (lines starting with ';' and blank lines are notes) into the board layer, frame
// cells as -1 (their tile is the level builder's choice), the held layer emptied. Returns what
// is wrong, empty when the map is good; `rows` gets the map's 16 lines.
std::string readBoardMap(const std::vector<std::string>& lines, BoardCells& board,
                         std::vector<std::string>& rows);
