// A table of part-filled boards already proven to have no covering, shared by the searches of
// one question: what one search learns, the next need not prove again.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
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
// the table's memory is bounded and what it holds depends only on the searches run. A table may
// start small and double as entries come in, up to a bound: a short search then does not pay
// for a large table, a long one has it. A slot is
// only as wide as the layout's boards (a search looks the table up for every placement it
// tries, so the fewer cache lines it spans the better).
class DeadEnds {
  public:
    static constexpr int maxWords = 5;
    static constexpr int maxForms = 16;

    // 2^slotBits slots; with mostSlotBits above slotBits, doubled each time a quarter as many
    // boards have been noted as there are slots, up to 2^mostSlotBits.
    explicit DeadEnds(const CoverLayout& layout, int slotBits = 14, int mostSlotBits = 0);
    const CoverLayout& layout() const { return layout_; }
    // The form's index in this table (canonical shapes); -1 when the table holds no more forms.
    int formIndex(const Shape& canonical);
    // `words` is the layout's board width in words.
    bool knownDead(const uint64_t* empty, int words, uint64_t shapesLeft) const {
        const uint64_t* slot = slotAt(slotOf(empty, words, shapesLeft));
        if (slot[0] != shapesLeft) return false;
        uint64_t any = 0;
        for (int i = 0; i < words; ++i) {
            if (slot[1 + i] != empty[i]) return false;
            any |= empty[i];
        }
        return any != 0;
    }
    void noteDead(const uint64_t* empty, int words, uint64_t shapesLeft);
    // Asks for the slot's memory early, so that a later knownDead need not wait for it.
    void prefetch(const uint64_t* empty, int words, uint64_t shapesLeft) const {
        __builtin_prefetch(slotAt(slotOf(empty, words, shapesLeft)));
    }

  private:
    // A slot is the shapes left then the empty cells; all empty cells clear in an unused one (a
    // board with no empty cell is a covering, never a dead end).
    size_t slotOf(const uint64_t* empty, int words, uint64_t shapesLeft) const {
        uint64_t hash = shapesLeft * 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < words; ++i)
            hash = (hash ^ empty[i]) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
        return size_t(hash) & mask_;
    }
    const uint64_t* slotAt(size_t slot) const { return slots_.get() + slot * (words_ + 1); }
    uint64_t* slotAt(size_t slot) { return slots_.get() + slot * (words_ + 1); }
    void doubleSlots();
    void allocateSlots(size_t slots); // keeps the slots in use

    struct FreeSlots {
        void operator()(uint64_t* slots) const { std::free(slots); }
    };

    CoverLayout layout_;
    std::vector<Shape> forms_;
    int words_;
    size_t mask_;
    // The first slots (written at once in a table that grows), then room for the most at the
    // first doubling, zeroed by the system as its pages are first touched: the table then
    // grows in place, never copied again.
    std::unique_ptr<uint64_t[], FreeSlots> slots_;
    size_t roomFor_; // slots allocated
    size_t mostSlots_;
    size_t noted_ = 0; // since the last doubling
};
