// The bitboard search behind solveCover: always fills the lowest empty cell, prunes empty
// pockets no set of pieces fits, and cuts the region's symmetries by pinning one piece.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "puzzle/solver/BitBoard.h"
#include "puzzle/solver/CoverProblem.h"

template <int Words> class CoverSearch {
  public:
    using Board = BitBoard<Words>;

    CoverSearch(const CoverProblem& problem, CoverMode mode, uint64_t nodeBudget,
                const std::atomic<bool>* cancel = nullptr)
        : problem_(problem), mode_(mode), nodeBudget_(nodeBudget), cancel_(cancel) {
        layOutBoards();
        listPlacements();
        for (const PieceType& type : problem_.types)
            remaining_.push_back(int(type.pieces.size()));
        result_.regionSymmetries = int(problem_.symmetryBits.size());
    }

    CoverResult run() {
        bool cutSymmetry =
            mode_ == CoverMode::CountUpToSymmetry && problem_.symmetryBits.size() > 1;
        int pinned = cutSymmetry ? choosePinnedType() : -1;
        if (pinned >= 0) {
            searchWithPinnedPiece(pinned);
        } else {
            if (cutSymmetry)
                for (int g = 1; g < int(problem_.symmetryBits.size()); ++g)
                    checkedSymmetries_.push_back(g);
            search(blocked_);
        }
        return result_;
    }

  private:
    struct Move {
        int type;
        Board mask;
        bool operator<(const Move& o) const {
            return type != o.type ? type < o.type : mask < o.mask;
        }
        bool operator==(const Move& o) const { return type == o.type && mask == o.mask; }
    };

    void layOutBoards() {
        for (int bit = 0; bit < problem_.bitCount; ++bit) {
            all_.set(bit);
            if (bit % problem_.stride != 0) notFirstInLine_.set(bit);
            if (bit % problem_.stride != problem_.stride - 1) notLastInLine_.set(bit);
        }
        Board inRegion;
        for (int bit : problem_.regionBits)
            inRegion.set(bit);
        blocked_ = all_.andNot(inRegion);
    }

    // placements_[bit][type]: every placement of the type whose lowest bit is `bit`.
    void listPlacements() {
        placements_.assign(problem_.bitCount,
                           std::vector<std::vector<Board>>(problem_.types.size()));
        int maxX = problem_.minX + problem_.width - 1, maxY = problem_.minY + problem_.height - 1;
        for (size_t t = 0; t < problem_.types.size(); ++t)
            for (const Shape& shape : problem_.types[t].orientations)
                for (int y = problem_.minY; y <= maxY; ++y)
                    for (int x = problem_.minX; x <= maxX; ++x)
                        addPlacement(int(t), shape, x, y, maxX, maxY);
    }

    void addPlacement(int type, const Shape& shape, int x, int y, int maxX, int maxY) {
        Board mask;
        for (const Cell& cell : shape) {
            int cx = x + cell.x, cy = y + cell.y;
            if (cx > maxX || cy > maxY) return;
            int bit = problem_.bitOf(Cell{cx, cy});
            if (blocked_.test(bit)) return;
            mask.set(bit);
        }
        placements_[mask.lowest()][type].push_back(mask);
    }

    Board neighbours(const Board& b) const {
        int stride = problem_.stride;
        Board out = (b.shiftUp(1) & notFirstInLine_) | (b.shiftDown(1) & notLastInLine_);
        out |= b.shiftUp(stride) | b.shiftDown(stride);
        return out & all_;
    }

    // True when some empty pocket next to the piece just placed has a size no pieces add up to.
    bool hasDeadPocket(const Board& filled, const Board& placed) const {
        Board empty = all_.andNot(filled);
        Board seeds = neighbours(placed) & empty;
        while (seeds.any()) {
            Board pocket = seeds.lowestOnly();
            for (;;) {
                Board grown = (pocket | neighbours(pocket)) & empty;
                if (grown == pocket) break;
                pocket = grown;
            }
            if (!problem_.reachableSize[pocket.count()]) return true;
            seeds = seeds.andNot(pocket);
        }
        return false;
    }

    void search(const Board& filled) {
        ++result_.nodes;
        bool cancelled = cancel_ && (result_.nodes & 255) == 0 && cancel_->load();
        if ((nodeBudget_ && result_.nodes > nodeBudget_) || cancelled) {
            stop_ = true;
            result_.complete = false;
            return;
        }
        Board empty = all_.andNot(filled);
        if (!empty.any()) return recordSolution();
        int bit = empty.lowest();
        for (size_t t = 0; t < placements_[bit].size(); ++t) {
            if (!remaining_[t]) continue;
            for (const Board& mask : placements_[bit][t]) {
                if (mask.intersects(filled)) continue;
                Board next = filled | mask;
                if (hasDeadPocket(next, mask)) continue;
                --remaining_[t];
                stack_.push_back(Move{int(t), mask});
                search(next);
                stack_.pop_back();
                ++remaining_[t];
                if (stop_) return;
            }
        }
    }

    Board transformed(const Board& mask, int symmetry) const {
        const std::vector<int>& map = problem_.symmetryBits[symmetry];
        Board out;
        for (int w = 0; w < Words; ++w)
            for (uint64_t bits = mask.words[w]; bits; bits &= bits - 1)
                out.set(map[w * 64 + __builtin_ctzll(bits)]);
        return out;
    }

    std::vector<Move> transformed(const std::vector<Move>& moves, int symmetry) const {
        std::vector<Move> out;
        for (const Move& move : moves)
            out.push_back(Move{move.type, transformed(move.mask, symmetry)});
        std::sort(out.begin(), out.end());
        return out;
    }

    void recordSolution() {
        if (mode_ == CoverMode::FirstOnly) {
            stop_ = true;
            keepFirstSolution();
        }
        if (mode_ != CoverMode::CountUpToSymmetry) {
            ++result_.solutions;
            ++result_.allSolutions;
            return;
        }
        // Counted only in its smallest form among the images under the symmetries checked.
        std::vector<Move> solution = transformed(stack_, 0);
        int fixedBy = 1;
        for (int g : checkedSymmetries_) {
            std::vector<Move> image = transformed(stack_, g);
            if (image < solution) return;
            if (image == solution) ++fixedBy;
        }
        if (result_.solutions == 0) keepFirstSolution();
        ++result_.solutions;
        result_.allSolutions += problem_.symmetryBits.size() / fixedBy;
    }

    void keepFirstSolution() {
        std::vector<size_t> used(problem_.types.size(), 0);
        for (const Move& move : stack_) {
            PlacedPiece placed{problem_.types[move.type].pieces[used[move.type]++], {}};
            for (int bit = 0; bit < problem_.bitCount; ++bit)
                if (move.mask.test(bit)) placed.cells.push_back(problem_.cellOf(bit));
            result_.firstSolution.push_back(placed);
        }
    }

    // Placements of a type, one per class under the region's symmetries (the smallest mask),
    // each with the symmetries that map it onto itself.
    std::vector<std::pair<Board, std::vector<int>>> placementClasses(int type) const {
        std::vector<std::pair<Board, std::vector<int>>> classes;
        for (const auto& byType : placements_)
            for (const Board& mask : byType[type]) {
                std::vector<int> fixing;
                bool smallest = true;
                for (int g = 1; g < int(problem_.symmetryBits.size()) && smallest; ++g) {
                    Board image = transformed(mask, g);
                    if (image < mask) smallest = false;
                    if (image == mask) fixing.push_back(g);
                }
                if (smallest) classes.push_back({mask, fixing});
            }
        return classes;
    }

    // A type with one piece can be pinned to one placement per class; the fewer classes the better.
    int choosePinnedType() const {
        int best = -1;
        size_t bestClasses = 0;
        for (int t = 0; t < int(problem_.types.size()); ++t) {
            if (problem_.types[t].pieces.size() != 1) continue;
            size_t classes = placementClasses(t).size();
            if (best < 0 || classes < bestClasses) best = t, bestClasses = classes;
        }
        return best;
    }

    // Every covering class holds the pinned piece at exactly one class representative; where
    // that placement is itself symmetric, the coverings are compared under its symmetries.
    void searchWithPinnedPiece(int type) {
        remaining_[type] = 0;
        for (const auto& [mask, fixing] : placementClasses(type)) {
            checkedSymmetries_ = fixing;
            stack_.assign(1, Move{type, mask});
            Board filled = blocked_ | mask;
            if (!hasDeadPocket(filled, mask)) search(filled);
            if (stop_) return;
        }
    }

    const CoverProblem& problem_;
    CoverMode mode_;
    uint64_t nodeBudget_;
    const std::atomic<bool>* cancel_;
    Board all_, blocked_, notFirstInLine_, notLastInLine_;
    std::vector<std::vector<std::vector<Board>>> placements_;
    std::vector<int> remaining_;
    std::vector<Move> stack_;
    std::vector<int> checkedSymmetries_;
    bool stop_ = false;
    CoverResult result_;
};
