// Builds boards for the puzzle tests from small text pictures.
#pragma once
#include <gtest/gtest.h>

#include "puzzle/Board.h"
#include "puzzle/BoardText.h"
#include "puzzle/LevelFile.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// One string per grid row from row 0, in the map characters of content/levels (BoardText.h);
// rows and lines may be shorter than the grid.
inline void paintLayer(BoardCells& board, int layer, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            board[layer][x][y] = mapCellValue(rows[y][x]);
}

using CellSet = std::set<std::pair<int, int>>;

// The (column, row) of every nonzero cell of one layer.
inline CellSet occupiedCells(const BoardCells& board, int layer) {
    CellSet cells;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[layer][x][y] != 0) cells.insert({x, y});
    return cells;
}

// Puts one shape of the given id on a layer at the given cells.
inline void placeCells(BoardCells& board, int layer, const CellSet& cells, int32_t id = 1) {
    for (const auto& cell : cells)
        board[layer][cell.first][cell.second] = id;
}

// The cells of a straight line of blocks from (x, y), `length` long, lying or standing.
inline CellSet lineCells(int x, int y, int length, bool standing) {
    CellSet cells;
    for (int i = 0; i < length; ++i)
        cells.insert(standing ? std::make_pair(x, y + i) : std::make_pair(x + i, y));
    return cells;
}

// A room as the game reads it, from the level file in the working directory (the run
// directory, where the content build also wrote the room's hint book).
inline void readRoomLevel(int room, BoardCells& board) {
    std::string path = "./levels/level" + std::to_string(room) + ".lev";
    clearBoard(board);
    ASSERT_EQ(readLevelFile(path.c_str(), board).valuesRead, levelFileValues) << path;
}
