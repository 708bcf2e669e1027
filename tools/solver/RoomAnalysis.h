// What a room's layout holds (shapes, area) and whether it is a valid, solvable puzzle.
#pragma once

#include <string>
#include <vector>

#include "ExactCover.h"
#include "puzzle/Board.h"
#include "puzzle/LevelFile.h"

struct RoomShape {
    int id;
    Shape cells;
};

struct RoomAnalysis {
    int roomNumber = 0;
    std::vector<RoomShape> shapes; // by id
    Shape area;                    // the cells the game wants filled
    std::vector<std::string> problems;
    bool solvable = false;
    bool decided = false; // false when the search ran out of budget before an answer
    CoverResult count;    // coverings up to the area's symmetries, maybe a lower bound
};

struct AnalysisBudget {
    uint64_t findNodes = 50000000;  // for the first covering
    uint64_t countNodes = 20000000; // for counting them
};

// Checks the layout as loaded (the reading result tells of values the loader refused), then
// looks for a covering and counts coverings. A covering found is laid on a copy of the board
// and must pass the game's own solved test.
RoomAnalysis analyzeRoom(const BoardCells& board, const LevelReadResult& reading, int roomNumber,
                         const AnalysisBudget& budget);
