// A table of part-filled boards already proven to have no covering, shared by the searches of
// one question: what one search learns, the next need not prove again.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/solver/Polyomino.h"

// Where a search's cells sit: the box its bits span and the direction bits run in. Searches on
// one layout can share a table; the order a search fills cells in depends only on rowsFirst.
struct CoverLayout {
    int minX = 0, minY = 0, width = 0, height = 0;
    bool rowsFirst = true;
    bool operator==(const CoverLayout& o) const {
        return minX == o.minX && minY == o.minY && width == o.width && height == o.height &&
               rowsFirst == o.rowsFirst;
    }
};

// The layout a region gets on its own: its bounding box, bits along the shorter side first.
CoverLayout naturalLayout(const Shape& region);

// Keys are the empty cells (as bits of the layout) and the shapes left (a count of each form,
// four bits a form). A fixed number of slots, each new entry replacing the old one in its slot:
// the table's memory is bounded and what it holds depends only on the searches run.
class DeadEnds {
  public:
    static constexpr int maxWords = 5;
    static constexpr int maxForms = 16;

    explicit DeadEnds(const CoverLayout& layout, int slotBits = 14);
    const CoverLayout& layout() const { return layout_; }
    // The form's index in this table (canonical shapes); -1 when the table holds no more forms.
    int formIndex(const Shape& canonical);
    bool knownDead(const uint64_t* empty, int words, uint64_t shapesLeft) const;
    void noteDead(const uint64_t* empty, int words, uint64_t shapesLeft);

  private:
    struct Slot {
        uint64_t empty[maxWords];
        uint64_t shapesLeft;
        bool used;
    };
    size_t slotOf(const uint64_t* empty, int words, uint64_t shapesLeft) const;

    CoverLayout layout_;
    std::vector<Shape> forms_;
    std::vector<Slot> slots_;
};
