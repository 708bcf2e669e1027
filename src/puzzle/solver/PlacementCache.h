// Placements of piece forms laid out once over a set of cells and shared by every search on
// the same layout whose region lies inside those cells (the searches of one hint question):
// a search then starts without listing its placements again.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/solver/CoverProblem.h"
#include "puzzle/solver/FormPlacements.h"

class PlacementCache {
  public:
    PlacementCache(const CoverLayout& layout, const Shape& cells)
        : layout_(layout), cells_(cells) {}
    const CoverLayout& layout() const { return layout_; }

    // The cache's cells as bits of the problem's box (the problem must be on its layout).
    template <int Words> BitBoard<Words> cellsIn(const CoverProblem& problem) const {
        BitBoard<Words> bits;
        for (const Cell& cell : cells_)
            bits.set(problem.bitOf(cell));
        return bits;
    }

    // The placements of a form over the cache's cells, listed the first time they are asked.
    template <int Words>
    const FormPlacements<Words>& placementsOf(const PieceType& type, const CoverProblem& problem) {
        for (const Entry& entry : entries_)
            if (entry.form == type.form && entry.words == Words)
                return *static_cast<const FormPlacements<Words>*>(entry.lists.get());
        auto lists = std::make_shared<FormPlacements<Words>>();
        BitBoard<Words> all;
        for (int bit = 0; bit < problem.bitCount; ++bit)
            all.set(bit);
        lists->layOut(problem, *type.orientations, all.andNot(cellsIn<Words>(problem)), true);
        entries_.push_back(Entry{type.form, Words, lists});
        return *lists;
    }

  private:
    struct Entry {
        Shape form;
        int words;
        std::shared_ptr<void> lists;
    };
    CoverLayout layout_;
    Shape cells_;
    std::vector<Entry> entries_;
};
