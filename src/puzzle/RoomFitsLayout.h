// The byte layout of a room's kept coverings (RoomFits.h), shared by its maker and its reader.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/solver/Polyomino.h"

namespace fitsLayout {

constexpr size_t headBytes = 24;  // coverings, places, shapes and their ids
constexpr size_t entryBytes = 16; // a place: key, coverings holding it, slot
constexpr int mostSlots = 13;
constexpr int gridCells = boardColumns * boardRows;
// A place as one number holds up to this many cells, nine bits each.
constexpr int keyCells = 7;

// The tables are used in place: every machine the game runs on is little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the books' tables are little-endian");

inline uint32_t load32(const char* at) {
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline uint64_t load64(const char* at) {
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline void store(std::string& bytes, size_t at, uint64_t value, int size) {
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes[at + i] = char(value & 255);
}

inline int gridIndex(const Cell& cell) {
    return isInsideGrid(cell.x, cell.y) ? cell.x * boardRows + cell.y : -1;
}

// A place as one number: its cells' grid indices (`count` of them, at most keyCells) under
// `map` (an index to its image), sorted; 0 for a place with a cell off the map.
inline uint64_t mappedKey(const int* cells, int count, const int16_t* map) {
    int indices[keyCells];
    for (int i = 0; i < count; ++i)
        if ((indices[i] = map[cells[i]]) < 0) return 0;
    for (int i = 1; i < count; ++i) // a few cells: sorted in place
        for (int j = i; j > 0 && indices[j - 1] > indices[j]; --j)
            std::swap(indices[j - 1], indices[j]);
    uint64_t key = 0;
    for (int i = 0; i < count; ++i)
        key = (key << 9) | uint64_t(indices[i] + 1);
    return key;
}

// The same of a place's cells as they lie; 0 for a place that has no such number (too many
// cells, or one off the grid).
inline uint64_t placeKey(const Shape& cells) {
    if (cells.empty() || cells.size() > keyCells) return 0;
    int indices[keyCells];
    int16_t identity[gridCells];
    for (int i = 0; i < gridCells; ++i)
        identity[i] = int16_t(i);
    for (size_t i = 0; i < cells.size(); ++i)
        if ((indices[i] = gridIndex(cells[i])) < 0) return 0;
    return mappedKey(indices, int(cells.size()), identity);
}

// The grid indices of a key's cells, the last first; false for a key that is none (an index off
// the grid, out of order, more cells than a key holds).
inline bool keyIndices(uint64_t key, int (&indices)[keyCells], int& count) {
    count = 0;
    for (int last = gridCells; key; key >>= 9) {
        int index = int(key & 511) - 1;
        if (count == keyCells || index < 0 || index >= last) return false;
        indices[count++] = last = index;
    }
    return count > 0;
}

// A place's cells (its key's grid indices, the smallest last) as a shape of a slot's own form
// (one of `forms`, the box keys of its orientations; `cells` cells), each on the area's bits.
inline bool placeFits(const int* indices, int count, int cells, const std::vector<uint64_t>& forms,
                      const uint64_t (&area)[(gridCells + 63) / 64]) {
    if (count != cells) return false;
    constexpr unsigned rows = boardRows;
    unsigned left = unsigned(indices[count - 1]) / rows, top = rows;
    for (int i = 0; i < count; ++i) {
        if (!(area[indices[i] / 64] >> (indices[i] % 64) & 1)) return false;
        top = std::min(top, unsigned(indices[i]) % rows);
    }
    uint64_t box = 0;
    for (int i = 0; i < count; ++i) {
        unsigned x = unsigned(indices[i]) / rows - left, y = unsigned(indices[i]) % rows - top;
        if (x >= 8 || y >= 8) return false;
        box |= uint64_t(1) << (y * 8 + x);
    }
    return std::find(forms.begin(), forms.end(), box) != forms.end();
}

} // namespace fitsLayout
