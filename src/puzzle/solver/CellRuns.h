// Placements in one array by cell, then by type: a search that keeps the types left as a mask
// reads the runs of those only, and the types used up cost it nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "puzzle/solver/FormPlacements.h"

template <int Words> class CellRuns {
  public:
    using Board = BitBoard<Words>;
    using Span = typename FormPlacements<Words>::Span;

    // Each cell's run of each type in turn: `list(bit, type, add)` adds its placements, at
    // most `most` in all. The arrays are sized once: grown as they fill, they would touch
    // twice the memory, and each fresh page is paid for in a count's start.
    template <typename List> void layOut(int bits, int types, size_t most, List list) {
        types_ = types;
        masks_.clear();
        start_.clear();
        masks_.reserve(most);
        start_.reserve(size_t(bits) * (types + 1));
        for (int bit = 0; bit < bits; ++bit)
            for (int t = 0; t <= types; ++t) {
                start_.push_back(uint32_t(masks_.size()));
                if (t == types) break;
                list(bit, t, [&](const Board& mask) { masks_.push_back(mask); });
            }
    }

    // The placements of runs by lowest cell, listed again under every cell they cover.
    void layOutCovers(const CellRuns& byLowest, int bits, int types) {
        std::vector<std::vector<Board>> covering(size_t(bits) * types);
        size_t listed = 0;
        for (int bit = 0; bit < bits; ++bit)
            for (int t = 0; t < types; ++t)
                for (const Board& mask : byLowest.run(bit, t))
                    for (int cell = bit; cell < bits; ++cell)
                        if (mask.test(cell))
                            covering[size_t(cell) * types + t].push_back(mask), ++listed;
        layOut(bits, types, listed, [&](int bit, int t, auto add) {
            for (const Board& mask : covering[size_t(bit) * types + t])
                add(mask);
        });
    }

    // The most placements listed under one cell, of every type.
    size_t mostAtOneCell() const {
        size_t most = 0;
        for (size_t at = 0; at + types_ < start_.size(); at += types_ + 1)
            most = std::max(most, size_t(start_[at + types_] - start_[at]));
        return most;
    }

    // The placements under `key` of the types in the mask that miss `filled`, as moves (a type
    // and a mask) in `out`, up to `enough`; how many.
    template <typename Move>
    int listMissing(int key, uint64_t types, const Board& filled, int enough, Move* out) const {
        int count = 0;
        for (; types && count < enough; types &= types - 1) {
            int t = __builtin_ctzll(types);
            Span masks = run(key, t);
            for (const Board* at = masks.from; at != masks.to && count < enough; ++at) {
                out[count] = Move{t, *at}; // kept only when it misses
                count += !at->intersects(filled);
            }
        }
        return count;
    }

    Span run(int bit, int type) const {
        const uint32_t* starts = start_.data() + bit * (types_ + 1) + type;
        return Span{masks_.data() + starts[0], masks_.data() + starts[1]};
    }

  private:
    int types_ = 0;
    std::vector<Board> masks_;
    std::vector<uint32_t> start_; // types + 1 a cell: each type's run, then the cell's end
};
