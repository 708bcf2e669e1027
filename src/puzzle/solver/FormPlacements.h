// The places of one piece form in a search's box, grouped by cell: by the lowest cell each
// covers (the order the plain search fills cells in) and by every cell each covers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "puzzle/solver/BitBoard.h"
#include "puzzle/solver/CoverProblem.h"

template <int Words> struct FormPlacements {
    using Board = BitBoard<Words>;

    // A run of placements in one list.
    struct Span {
        const Board* from;
        const Board* to;
        const Board* begin() const { return from; }
        const Board* end() const { return to; }
        size_t size() const { return size_t(to - from); }
    };

    // Placements grouped by cell (a placement may be in several groups), each group in the
    // order the placements were listed (a counting sort).
    struct Lists {
        std::vector<Board> masks;
        std::vector<uint32_t> start; // of each cell's group, and the end
        Span span(int bit) const {
            return Span{masks.data() + start[bit], masks.data() + start[bit + 1]};
        }
        template <typename EachBit>
        void build(int bits, const std::vector<Board>& placed, EachBit eachBit) {
            start.assign(bits + 1, 0);
            for (const Board& mask : placed)
                eachBit(mask, [&](int bit) { ++start[bit + 1]; });
            for (int bit = 0; bit < bits; ++bit)
                start[bit + 1] += start[bit];
            std::vector<uint32_t> next(start.begin(), start.end() - 1);
            masks.resize(start[bits]);
            for (const Board& mask : placed)
                eachBit(mask, [&](int bit) { masks[next[bit]++] = mask; });
        }
    };

    Lists lowest, covers;

    // Every place of the orientations inside the box and off the blocked cells; with
    // `byEveryCell`, listed by every cell they cover as well.
    void layOut(const CoverProblem& problem, const std::vector<Shape>& orientations,
                const Board& blocked, bool byEveryCell) {
        std::vector<Board> placed;
        placed.reserve(orientations.size() * size_t(problem.bitCount));
        for (const Shape& shape : orientations)
            listPlaces(problem, shape, blocked, placed);
        lowest.build(problem.bitCount, placed,
                     [](const Board& mask, auto add) { add(mask.lowest()); });
        if (!byEveryCell) return;
        covers.build(problem.bitCount, placed, [](const Board& mask, auto add) {
            for (int w = 0; w < Words; ++w)
                for (uint64_t bits = mask.words[w]; bits; bits &= bits - 1)
                    add(w * 64 + __builtin_ctzll(bits));
        });
    }

  private:
    // Line by line; a cell's bit is its offset from the shape's corner plus the corner's bit.
    static void listPlaces(const CoverProblem& problem, const Shape& shape, const Board& blocked,
                           std::vector<Board>& placed) {
        int extentX = 0, extentY = 0;
        std::vector<int> offsets;
        offsets.reserve(shape.size());
        for (const Cell& cell : shape) {
            extentX = std::max(extentX, cell.x);
            extentY = std::max(extentY, cell.y);
            offsets.push_back(problem.bitOf(Cell{problem.minX + cell.x, problem.minY + cell.y}));
        }
        int maxX = problem.minX + problem.width - 1 - extentX;
        int maxY = problem.minY + problem.height - 1 - extentY;
        uint64_t atCorner = 0; // on one word, every place is the shape at the corner, shifted
        for (int offset : offsets)
            atCorner |= Words == 1 ? uint64_t(1) << offset : 0;
        for (int y = problem.minY; y <= maxY; ++y)
            for (int x = problem.minX; x <= maxX; ++x) {
                int corner = problem.bitOf(Cell{x, y});
                Board mask;
                if (Words == 1) mask.words[0] = atCorner << corner;
                for (int offset : offsets)
                    if (Words > 1) mask.set(corner + offset);
                if (!mask.intersects(blocked)) placed.push_back(mask);
            }
    }
};
