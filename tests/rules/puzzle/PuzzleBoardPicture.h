// Builds boards for the puzzle tests from small text pictures.
#pragma once
#include "puzzle/Board.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// One string per grid row from row 0; rows and lines may be shorter than the grid.
// '.' empty, '#' border cell -1, '1'..'9' a block of that shape, 'a'..'d' shapes 10..13.
inline void paintLayer(BoardCells& board, int layer, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            char c = rows[y][x];
            int32_t value = 0;
            if (c == '#')
                value = -1;
            else if (c >= '1' && c <= '9')
                value = c - '0';
            else if (c >= 'a' && c <= 'd')
                value = 10 + (c - 'a');
            board[layer][x][y] = value;
        }
    }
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
