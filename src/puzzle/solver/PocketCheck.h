// The search's boards and placements, and its test for dead ends: an empty pocket (a part of
// the empty cells cut off from the rest) that no set of the shapes left can fill exactly.
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "puzzle/solver/BitBoard.h"
#include "puzzle/solver/CellRuns.h"
#include "puzzle/solver/CoverProblem.h"
#include "puzzle/solver/FormPlacements.h"
#include "puzzle/solver/PlacementCache.h"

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
    // With a cache on the problem's layout that holds the region, its placements are used.
    void layOut(bool anyCell, PlacementCache* cache) {
        for (int bit = 0; bit < problem_.bitCount; ++bit) {
            all_.set(bit);
            if (bit % problem_.stride != 0) notFirstInLine_.set(bit);
            if (bit % problem_.stride != problem_.stride - 1) notLastInLine_.set(bit);
        }
        Board inRegion;
        for (int bit : problem_.regionBits)
            inRegion.set(bit);
        blocked_ = all_.andNot(inRegion);
        if (cache && !(cache->layout() == problem_.layout &&
                       !inRegion.andNot(cache->cellsIn<Words>(problem_)).any()))
            cache = nullptr;
        types_ = int(problem_.types.size());
        for (const PieceType& type : problem_.types)
            typeSize_.push_back(type.size);
        smallest_ = INT_MAX;
        uniformSize_ = problem_.types.empty() ? 0 : problem_.types[0].size;
        for (const PieceType& type : problem_.types) {
            smallest_ = std::min(smallest_, type.size);
            if (type.size != uniformSize_) uniformSize_ = 0;
        }
        neverFilled_.assign(problem_.reachableSize.size(), 1);
        for (size_t size = 0; size < problem_.reachableSize.size(); ++size)
            neverFilled_[size] = !problem_.reachableSize[size];
        own_.reserve(cache ? 0 : types_);
        for (const PieceType& type : problem_.types) {
            if (cache) {
                views_.push_back(View(cache->placementsOf<Words>(type, problem_)));
                continue;
            }
            own_.emplace_back();
            own_.back().layOut(problem_, *type.orientations, blocked_, anyCell);
            views_.push_back(View(own_.back()));
        }
    }

    const Board& all() const { return all_; }
    const Board& blocked() const { return blocked_; }
    int types() const { return types_; }

    using Span = typename FormPlacements<Words>::Span;
    // The placements of a type whose lowest bit is `bit`, in the order of its orientations
    // (some may cover blocked cells when they come from a cache).
    Span placementsAt(int bit, int type) const { return views_[type].lowest.span(bit); }
    // The placements of a type that cover `bit` (laid out with anyCell only).
    Span coversOf(int bit, int type) const { return views_[type].covers.span(bit); }

    // Lays every placement out once more in one array by lowest cell, then by type (those on
    // blocked cells left out), for a count: it and the pocket test then skip the types used up
    // at no cost. With `byEveryCell`, by every cell they cover as well (for tightestCell). Up
    // to 64 types; false with more.
    bool layOutByLowest(bool byEveryCell) {
        if (types_ > 64) return false;
        // Placements that wall off a dead corner are dropped, except in a box three cells
        // across or fewer, where the search sees the cell such a placement leaves for less
        // than it costs to look for them (the 3x20: 7% of its time, no fewer nodes).
        bool dropWalls = !byEveryCell && problem_.stride > 3;
        size_t placements = 0;
        for (int t = 0; t < types_; ++t)
            placements += everyPlaceOf(t).size();
        lowest_.layOut(problem_.bitCount, types_, placements, [&](int bit, int t, auto add) {
            for (const Board& mask : placementsAt(bit, t))
                if (!mask.intersects(blocked_) && !(dropWalls && walledOff(mask))) add(mask);
        });
        if (byEveryCell) {
            covers_.layOutCovers(lowest_, problem_.bitCount, types_);
            mostCovers_ = covers_.mostAtOneCell();
            scratch_.resize(mostCovers_);
        }
        byLowest_ = true;
        layOutBodies(blocked_);
        return true;
    }
    // The cells no piece of the search covers yet at its start (the region's, less `fixed`)
    // from each bit on, where they hang together and are too many to be a pocket: cells a
    // search that fills the lowest cell leaves empty above every piece it placed. Their parts
    // are joined cell by cell from the top.
    void layOutBodies(const Board& fixed) {
        fixed_ = fixed;
        bodies_.assign(problem_.bitCount + 1, Board{});
        part_.resize(problem_.bitCount);
        Board above;
        int cells = 0, parts = 0;
        for (int bit = problem_.bitCount - 1; bit >= 0; --bit) {
            if (!fixed.test(bit)) {
                above.set(bit), ++cells, ++parts;
                part_[bit] = bit;
                if ((bit + 1) % problem_.stride != 0 && above.test(bit + 1))
                    parts -= joinParts(bit, bit + 1);
                if (bit + problem_.stride < problem_.bitCount && above.test(bit + problem_.stride))
                    parts -= joinParts(bit, bit + problem_.stride);
            }
            if (cells > largestPocket && parts == 1) bodies_[bit] = above;
        }
    }
    // The placements of a type whose lowest bit is `bit`, none on blocked cells (laid out by
    // layOutByLowest).
    Span lowestRun(int bit, int type) const { return lowest_.run(bit, type); }
    // The placements of a type that cover `bit`, none on blocked cells (laid out by
    // layOutByLowest by every cell).
    Span coverRun(int bit, int type) const { return covers_.run(bit, type); }

    // One piece of a type placed, and given back: the counts of the types left and, of the
    // first 64, the mask of those with a piece left.
    void take(int type) {
        if (!--remaining_[type] && type < 64) typesLeft_ &= ~(uint64_t(1) << type);
    }
    void giveBack(int type) {
        if (!remaining_[type]++ && type < 64) typesLeft_ |= uint64_t(1) << type;
    }
    // The mask from the counts, once they are set.
    void countTypesLeft() {
        typesLeft_ = 0;
        for (int t = 0; t < types_ && t < 64; ++t)
            if (remaining_[t]) typesLeft_ |= uint64_t(1) << t;
    }
    uint64_t typesLeft() const { return typesLeft_; }

    // What to fill next: a cell, or a shape of which one piece is left.
    struct Choice {
        int bit;       // the cell, or -1
        int type = -1; // the shape, or -1
        int fits = 0;  // placements that fit it
    };

    // A cell hard to cover: among the first few empty cells with the fewest empty neighbours,
    // the one with the fewest placements of the shapes left that fit (the lowest of those);
    // with `shapesToo` and no cell good enough, a shape with one piece left that has fewer
    // places still than that (the first of those). Its count is 0 when it can no longer be
    // placed at all.
    Choice mostConstrained(const Board& filled, bool shapesToo) const {
        Board candidates = leastFreeCells(all_.andNot(filled));
        Choice best{-1, -1, enoughFits};
        int looked = 0;
        for (int w = 0; w < Words && looked < cellsCompared; ++w)
            for (uint64_t bits = candidates.words[w]; bits && looked < cellsCompared;
                 bits &= bits - 1, ++looked) {
                int bit = w * 64 + __builtin_ctzll(bits);
                int count = fitCount(bit, filled, best.fits);
                if (best.bit < 0 || count < best.fits) best.bit = bit, best.fits = count;
                if (best.fits <= 1) return best;
            }
        for (int t = 0; t < types_ && shapesToo && best.fits > cellGoodEnough; ++t) {
            if (remaining_[t] != 1) continue;
            int count = 0;
            for (const Board& mask : everyPlaceOf(t))
                if (!mask.intersects(filled) && ++count >= best.fits) break;
            if (count < best.fits) best = Choice{-1, t, count};
        }
        return best;
    }

    // For a count laid out by every cell: among the first few empty cells with the fewest empty
    // neighbours, the one with the fewest placements of the shapes left that fit (the lowest
    // of those). Those placements are left in `fits`, in the order of the runs: the search
    // tries them without looking for them again.
    Choice tightestCell(const Board& filled, std::vector<Move>& fits) const {
        Board candidates = leastFreeCells(all_.andNot(filled));
        Choice best{-1, -1, INT_MAX};
        fits.resize(mostCovers_);
        int looked = 0;
        for (int w = 0; w < Words && looked < cellsCompared; ++w)
            for (uint64_t bits = candidates.words[w]; bits && looked < cellsCompared;
                 bits &= bits - 1, ++looked) {
                int bit = w * 64 + __builtin_ctzll(bits);
                int count =
                    covers_.listMissing(bit, typesLeft_, filled, best.fits, scratch_.data());
                if (count < best.fits) best.bit = bit, best.fits = count, fits.swap(scratch_);
                if (best.fits <= 1) return best;
            }
        return best;
    }

    // Every placement of a type, by their lowest cells.
    Span everyPlaceOf(int type) const {
        const ListView& lists = views_[type].lowest;
        return Span{lists.masks + lists.start[0], lists.masks + lists.start[problem_.bitCount]};
    }

    // A cell the piece leaves with no empty neighbour (when no shape is one cell), found for all
    // of them at once: the commonest dead end, and the cheapest to see.
    bool leavesLoneCell(const Board& filled, const Board& placed) const {
        Board empty = all_.andNot(filled);
        return neverFilled_[1] && (neighbours(placed) & empty).andNot(neighbours(empty)).any();
    }

    // True when a pocket next to the piece just placed cannot be filled by the shapes left
    // (remaining, with the piece's own type already counted down).
    // With `loneCellsSeen`, leavesLoneCell has been asked already.
    bool deadAround(const Board& filled, const Board& placed, bool loneCellsSeen = false) const {
        Board empty = all_.andNot(filled);
        Board seeds = neighbours(placed) & empty;
        if (!loneCellsSeen && leavesLoneCell(filled, placed)) return true;
        // Filling the lowest cell leaves the cells above every piece empty: a pocket that
        // reaches them is part of that large one.
        Board body;
        if (byLowest_) body = bodies_[filled.andNot(fixed_).highest() + 1];
        bool sizesKnown = false;
        while (seeds.any()) {
            Board pocket = seeds.lowestOnly();
            bool whole = grow(pocket, empty, body);
            seeds = seeds.andNot(pocket);
            if (!whole) continue; // a large pocket: the search will come to it
            int size = pocket.count();
            // Sizes no set of all the shapes adds up to are ruled out first, without a search:
            // most pockets are single cells.
            if (neverFilled_[size]) return true;
            if (size <= exactPocket) {
                if (byLowest_ ? !tilesByLowest(pocket, size, typesLeft_) : !tiles(pocket, size))
                    return true;
                continue;
            }
            // All the empty cells: their size is that of the shapes left.
            if (!uniformSize_ && pocket != empty) {
                if (!sizesKnown) findSizes(), sizesKnown = true;
                if (!sizes_.test(size)) return true;
            }
            if (!fitsAtLowest(pocket)) return true;
        }
        return false;
    }

  private:
    using Sizes = BitBoard<6>; // bit n: some of the shapes left add up to n cells

    // How many candidate cells are compared, and the count of fits past which a cell is not
    // constrained enough to matter: comparing costs more than it saves beyond these.
    static constexpr int cellsCompared = 12;
    static constexpr int enoughFits = 64;
    // Shapes are looked at only when the best cell has more fits than this: below it, counting
    // every shape's places costs more than a better choice saves.
    static constexpr int cellGoodEnough = 5;
    // Rounds a corner walled off by one placement is grown for as the placements are laid out:
    // corners of a few cells are the ones that occur, larger ones cost more to find than they
    // save (4 rounds: 6x10 200,812 nodes; 2: 201,206; 1: 202,710; none: 204,158).
    static constexpr int cornerRounds = 2;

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

    // Joins the parts of two cells of the bodies; 1 when they were apart.
    int joinParts(int a, int b) {
        a = partOf(a), b = partOf(b);
        if (a == b) return 0;
        part_[a] = b;
        return 1;
    }
    int partOf(int bit) {
        while (part_[bit] != bit)
            bit = part_[bit] = part_[part_[bit]];
        return bit;
    }

    // The placement walls off, with the region's edges, a small pocket (a corner) whose size
    // no set of all the shapes adds up to: no covering holds it, whatever else lies where.
    bool walledOff(const Board& mask) const {
        Board empty = all_.andNot(blocked_ | mask);
        Board seeds = neighbours(mask) & empty;
        while (seeds.any()) {
            Board pocket = seeds.lowestOnly();
            bool whole = false;
            for (int round = 0; round < cornerRounds && !whole; ++round) {
                Board grown = pocket | (neighbours(pocket) & empty);
                whole = grown == pocket;
                pocket = grown;
            }
            if (whole && neverFilled_[pocket.count()]) return true;
            seeds = seeds.andNot(pocket);
        }
        return false;
    }

    // Placements covering the cell that fit, counted up to `enough`.
    int fitCount(int bit, const Board& filled, int enough) const {
        const int* remaining = remaining_.data();
        int count = 0;
        for (int t = 0; t < types_ && count < enough; ++t) {
            if (!remaining[t]) continue;
            for (const Board& mask : coversOf(bit, t))
                count += !mask.intersects(filled);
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
    // largestPocket cells or into `large`, empty cells known to be more (it is then only part
    // of its pocket: measuring large ones costs more than it saves).
    bool grow(Board& pocket, const Board& empty, const Board& large) const {
        if (pocket.intersects(large)) return false;
        // The empty cells a step along a line can enter, masked once rather than every round.
        int stride = problem_.stride;
        Board onFromBelow = empty & notFirstInLine_, onFromAbove = empty & notLastInLine_;
        for (int round = 1;; ++round) {
            Board grown = pocket | (pocket.shiftUp(1) & onFromBelow) |
                          (pocket.shiftDown(1) & onFromAbove) |
                          ((pocket.shiftUp(stride) | pocket.shiftDown(stride)) & empty);
            if (grown == pocket) return true;
            pocket = grown;
            if (pocket.intersects(large)) return false;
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
        if (byLowest_) {
            for (uint64_t types = typesLeft_; types; types &= types - 1)
                for (const Board& mask : lowestRun(bit, __builtin_ctzll(types)))
                    if (!mask.andNot(pocket).any()) return true;
            return false;
        }
        for (int t = 0; t < types_; ++t)
            if (remaining_[t])
                for (const Board& mask : placementsAt(bit, t))
                    if (!mask.andNot(pocket).any()) return true;
        return false;
    }

    // The shapes left can fill the pocket of `size` cells exactly (a small search of its own).
    bool tiles(const Board& pocket, int size) const {
        int bit = pocket.lowest();
        for (int t = 0; t < types_; ++t) {
            if (!remaining_[t]) continue;
            int rest = size - problem_.types[t].size;
            if (rest < 0 || (rest > 0 && rest < smallest_)) continue;
            for (const Board& mask : placementsAt(bit, t)) {
                if (mask.andNot(pocket).any()) continue;
                if (rest == 0) return true;
                --remaining_[t];
                bool filled = tiles(pocket.andNot(mask), rest);
                ++remaining_[t];
                if (filled) return true;
            }
        }
        return false;
    }

    // tiles on the placements by lowest cell, with `left` the types with a piece left.
    bool tilesByLowest(const Board& pocket, int size, uint64_t left) const {
        int bit = pocket.lowest();
        for (uint64_t types = left; types; types &= types - 1) {
            int t = __builtin_ctzll(types);
            int rest = size - typeSize_[t];
            if (rest < 0 || (rest > 0 && rest < smallest_)) continue;
            for (const Board& mask : lowestRun(bit, t)) {
                if (mask.andNot(pocket).any()) continue;
                if (rest == 0) return true;
                --remaining_[t];
                bool filled = tilesByLowest(pocket.andNot(mask), rest,
                                            remaining_[t] ? left : left & ~(uint64_t(1) << t));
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
    int smallest_ = 0;              // cells of the smallest shape
    int uniformSize_ = 0;           // cells of every shape when all have the same size, else 0
    std::vector<char> neverFilled_; // by size: no set of the shapes adds up to it
    std::vector<int> typeSize_;     // cells of each type
    uint64_t typesLeft_ = 0;        // bit t: type t (of the first 64) has a piece left
    // With layOutByLowest: every placement by lowest cell then type, and by every cell it
    // covers then type.
    bool byLowest_ = false;
    CellRuns<Words> lowest_, covers_;
    size_t mostCovers_ = 0;             // placements covering one cell, at most
    mutable std::vector<Move> scratch_; // tightestCell's list for the cell it looks at
    Board fixed_;                       // covered at the search's start
    std::vector<Board> bodies_;         // by bit: the cells left from there on, or none
    std::vector<int> part_;             // layOutBodies' parts: each cell's link to its part
    // A type's lists read straight from their arrays: the search looks them up at every node.
    struct ListView {
        const uint32_t* start = nullptr;
        const Board* masks = nullptr;
        explicit ListView(const typename FormPlacements<Words>::Lists& lists)
            : start(lists.start.data()), masks(lists.masks.data()) {}
        Span span(int bit) const { return Span{masks + start[bit], masks + start[bit + 1]}; }
    };
    struct View {
        ListView lowest, covers;
        explicit View(const FormPlacements<Words>& lists)
            : lowest(lists.lowest), covers(lists.covers) {}
    };
    std::vector<View> views_;                // each type's placements
    std::vector<FormPlacements<Words>> own_; // those listed for this search alone
    mutable Sizes sizes_;
};
