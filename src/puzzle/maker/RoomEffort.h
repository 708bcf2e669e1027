// How much trial a room takes: the nodes of a player-like search for its first covering.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/solver/Polyomino.h"

// Each reading stops after this many shapes put down; a room that needs more is as hard as
// the measure goes.
constexpr uint64_t effortNodeBudget = 1 << 14;

// The search, read from each corner of the room along its rows or its columns (the eight
// symmetries of the square): it fills the first
// empty cell in reading order, trying the shapes left, biggest first, each in its turns, and takes
// a shape back as soon as it leaves a pocket of empty cells that the shapes left cannot make up. A
// node is one shape put down.
struct RoomEffort {
    std::array<uint64_t, 8> nodes = {}; // per reading, at most the budget
    bool complete = true;               // false when a reading ran out of budget
    bool coverable = false;             // a reading found a covering
    int bits256 = 0;                    // the mean of log2(nodes) over the readings, in 1/256
};

// The same for a room and for any turn or mirror of it.
RoomEffort measureEffort(const Shape& area, const std::vector<Shape>& shapes,
                         uint64_t budget = effortNodeBudget);

// Whether one reading (the room as it lies or turned a quarter, along its shorter side) finds
// a covering within the budget: a quick test that a room has one, cheaper than the measure.
bool firstReadingCovers(const Shape& area, const std::vector<Shape>& shapes,
                        uint64_t budget = effortNodeBudget);

// floor(256 * log2(n)) for n >= 1, in integers alone (0 for 0).
int log2Times256(uint64_t n);
