// The search's boards and placements, and its test for dead ends: an empty pocket (a part of
// the empty cells cut off from the rest) that no set of the shapes left can fill exactly.
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "puzzle/solver/BitBoard.h"
#include "puzzle/solver/CoverProblem.h"

template <int Words> class PocketCheck {
  public:
    using Board = BitBoard<Words>;
    struct Move {
        int type;
        Board mask;
        bool operator<(const Move& o) const {
            return type != o.type ? type < o.type : mask < o.mask;
        }
        bool operator==(const Move& o) const { return type == o.type && mask == o.mask; }
    };
    // Pockets up to this size are tried exactly: is there a tiling by the shapes left?
    static constexpr int exactPocket = 10;
    // Pockets up to this size are measured: their size must be one the shapes left add up to.
    static constexpr int largestPocket = 30;

    PocketCheck(const CoverProblem& problem, std::vector<int>& remaining)
        : problem_(problem), remaining_(remaining) {}

    // With `anyCell`, placements are also listed by every cell they cover (for cellChoice).
    void layOut(bool anyCell) {
        anyCell_ = anyCell;
        for (int bit = 0; bit < problem_.bitCount; ++bit) {
            all_.set(bit);
            if (bit % problem_.stride != 0) notFirstInLine_.set(bit);
            if (bit % problem_.stride != problem_.stride - 1) notLastInLine_.set(bit);
        }
        Board inRegion;
        for (int bit : problem_.regionBits)
            inRegion.set(bit);
        blocked_ = all_.andNot(inRegion);
        listPlacements();
    }

    const Board& all() const { return all_; }
    const Board& blocked() const { return blocked_; }
    int types() const { return types_; }

    // A run of placements in one list.
    struct Span {
        const Board* from;
        const Board* to;
        const Board* begin() const { return from; }
        const Board* end() const { return to; }
        size_t size() const { return size_t(to - from); }
    };
    // The placements of a type whose lowest bit is `bit`, in the order of its orientations.
    Span placementsAt(int bit, int type) const { return lowest_.span(bit * types_ + type); }
    // The placements of a type that cover `bit` (laid out with anyCell only).
    Span coversOf(int bit, int type) const { return covers_.span(bit * types_ + type); }

    // A cell hard to cover: among the first few empty cells with the fewest empty neighbours,
    // the one with the fewest placements of the shapes left that fit (the lowest of those).
    // Its count is 0 when it can no longer be covered at all.
    int mostConstrainedCell(const Board& filled) const {
        Board candidates = leastFreeCells(all_.andNot(filled));
        int best = -1, bestCount = enoughFits, looked = 0;
        for (int w = 0; w < Words && looked < cellsCompared; ++w)
            for (uint64_t bits = candidates.words[w]; bits && looked < cellsCompared;
                 bits &= bits - 1, ++looked) {
                int bit = w * 64 + __builtin_ctzll(bits);
                int count = fitCount(bit, filled, bestCount);
                if (best < 0 || count < bestCount) best = bit, bestCount = count;
                if (bestCount <= 1) return best;
            }
        return best;
    }

    // True when a pocket next to the piece just placed cannot be filled by the shapes left
    // (remaining, with the piece's own type already counted down).
    bool deadAround(const Board& filled, const Board& placed) const {
        Board empty = all_.andNot(filled);
        Board seeds = neighbours(placed) & empty;
        bool sizesKnown = false;
        while (seeds.any()) {
            Board pocket = seeds.lowestOnly();
            bool whole = grow(pocket, empty);
            seeds = seeds.andNot(pocket);
            if (!whole) continue; // a large pocket: the search will come to it
            int size = pocket.count();
            if (size <= exactPocket) {
                if (!tiles(pocket)) return true;
            } else {
                if (!sizesKnown) findSizes(), sizesKnown = true;
                if (!sizes_.test(size) || !fitsAtLowest(pocket)) return true;
            }
        }
        return false;
    }

  private:
    using Sizes = BitBoard<6>; // bit n: some of the shapes left add up to n cells

    // A placement: its type and its cells.
    using Placed = std::pair<int, Board>;

    // Placements grouped by keys (a placement may have several), each group in the order the
    // placements were listed (a counting sort).
    struct Lists {
        std::vector<Board> masks;
        std::vector<uint32_t> start; // of each key's group, and the end
        Span span(int key) const {
            return Span{masks.data() + start[key], masks.data() + start[key + 1]};
        }
        template <typename EachKey>
        void build(int keys, const std::vector<Placed>& placed, EachKey eachKey) {
            start.assign(keys + 1, 0);
            for (const Placed& entry : placed)
                eachKey(entry, [&](int key) { ++start[key + 1]; });
            for (int key = 0; key < keys; ++key)
                start[key + 1] += start[key];
            std::vector<uint32_t> next(start.begin(), start.end() - 1);
            masks.resize(start[keys]);
            for (const Placed& entry : placed)
                eachKey(entry, [&](int key) { masks[next[key]++] = entry.second; });
        }
    };

    void listPlacements() {
        types_ = int(problem_.types.size());
        std::vector<Placed> placed;
        for (int t = 0; t < types_; ++t)
            for (const Shape& shape : problem_.types[t].orientations)
                listPlacements(t, shape, placed);
        int keys = problem_.bitCount * types_;
        lowest_.build(keys, placed, [&](const Placed& entry, auto add) {
            add(entry.second.lowest() * types_ + entry.first);
        });
        if (!anyCell_) return;
        covers_.build(keys, placed, [&](const Placed& entry, auto add) {
            for (int w = 0; w < Words; ++w)
                for (uint64_t bits = entry.second.words[w]; bits; bits &= bits - 1)
                    add((w * 64 + __builtin_ctzll(bits)) * types_ + entry.first);
        });
    }

    // Every place of one orientation inside the box and off the blocked cells, line by line.
    // A cell's bit is its offset from the shape's corner plus the corner's bit.
    void listPlacements(int t, const Shape& shape, std::vector<Placed>& placed) const {
        int extentX = 0, extentY = 0;
        std::vector<int> offsets;
        for (const Cell& cell : shape) {
            extentX = std::max(extentX, cell.x);
            extentY = std::max(extentY, cell.y);
            offsets.push_back(problem_.bitOf(Cell{problem_.minX + cell.x, problem_.minY + cell.y}));
        }
        int maxX = problem_.minX + problem_.width - 1 - extentX;
        int maxY = problem_.minY + problem_.height - 1 - extentY;
        for (int y = problem_.minY; y <= maxY; ++y)
            for (int x = problem_.minX; x <= maxX; ++x) {
                int corner = problem_.bitOf(Cell{x, y});
                Board mask;
                for (int offset : offsets)
                    mask.set(corner + offset);
                if (!mask.intersects(blocked_)) placed.push_back({t, mask});
            }
    }

    // How many candidate cells are compared, and the count of fits past which a cell is not
    // constrained enough to matter: comparing costs more than it saves beyond these.
    static constexpr int cellsCompared = 12;
    static constexpr int enoughFits = 64;

    // The empty cells with the fewest empty neighbours (counted on bit planes).
    Board leastFreeCells(const Board& empty) const {
        int stride = problem_.stride;
        Board d[4] = {empty.shiftUp(1) & notFirstInLine_, empty.shiftDown(1) & notLastInLine_,
                      empty.shiftUp(stride) & all_, empty.shiftDown(stride)};
        Board two = (d[0] & d[1]) | (d[2] & d[3]) | ((d[0] | d[1]) & (d[2] | d[3]));
        Board three = (d[0] & d[1] & (d[2] | d[3])) | (d[2] & d[3] & (d[0] | d[1]));
        Board one = d[0] | d[1] | d[2] | d[3];
        for (const Board& more : {one, two, three}) {
            Board fewer = empty.andNot(more);
            if (fewer.any()) return fewer;
        }
        return empty;
    }

    // Placements covering the cell that fit, counted up to `enough`.
    // The cell's lists of all types lie one after the other: their bounds are read once.
    int fitCount(int bit, const Board& filled, int enough) const {
        const uint32_t* start = covers_.start.data() + bit * types_;
        const Board* masks = covers_.masks.data();
        const int* remaining = remaining_.data();
        int count = 0;
        for (int t = 0; t < types_ && count < enough; ++t) {
            if (!remaining[t]) continue;
            for (uint32_t i = start[t], end = start[t + 1]; i < end; ++i)
                count += !masks[i].intersects(filled);
        }
        return count;
    }

    Board neighbours(const Board& b) const {
        int stride = problem_.stride;
        Board out = (b.shiftUp(1) & notFirstInLine_) | (b.shiftDown(1) & notLastInLine_);
        out |= b.shiftUp(stride) | b.shiftDown(stride);
        return out & all_;
    }

    // Grows the pocket to all the empty cells it reaches; false when it has grown past
    // largestPocket cells (it is then only part of its pocket: measuring large ones costs more
    // than it saves).
    bool grow(Board& pocket, const Board& empty) const {
        for (int round = 1;; ++round) {
            Board grown = (pocket | neighbours(pocket)) & empty;
            if (grown == pocket) return true;
            pocket = grown;
            if (round % 4 == 0 && pocket.count() > largestPocket) return false;
        }
    }

    void findSizes() const {
        sizes_ = Sizes{};
        sizes_.set(0);
        for (size_t t = 0; t < problem_.types.size(); ++t)
            for (int n = 0; n < remaining_[t]; ++n)
                sizes_ |= sizes_.shiftUp(problem_.types[t].size);
    }

    // Some shape left fits the pocket's lowest cell without leaving the pocket.
    bool fitsAtLowest(const Board& pocket) const {
        int bit = pocket.lowest();
        for (int t = 0; t < types_; ++t)
            if (remaining_[t])
                for (const Board& mask : placementsAt(bit, t))
                    if (!mask.andNot(pocket).any()) return true;
        return false;
    }

    // The shapes left can fill the pocket exactly (a small search of its own).
    bool tiles(const Board& pocket) const {
        int bit = pocket.lowest();
        for (int t = 0; t < types_; ++t) {
            if (!remaining_[t]) continue;
            for (const Board& mask : placementsAt(bit, t)) {
                if (mask.andNot(pocket).any()) continue;
                Board rest = pocket.andNot(mask);
                if (!rest.any()) return true;
                --remaining_[t];
                bool filled = tiles(rest);
                ++remaining_[t];
                if (filled) return true;
            }
        }
        return false;
    }

    const CoverProblem& problem_;
    // The search's count of each type left; the pocket search borrows from it and gives back.
    std::vector<int>& remaining_;
    Board all_, blocked_, notFirstInLine_, notLastInLine_;
    int types_ = 0;
    Lists lowest_, covers_;
    bool anyCell_ = false;
    mutable Sizes sizes_;
};
