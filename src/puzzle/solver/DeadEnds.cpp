// The table of boards proven to have no covering: a direct-mapped hash of slots.
#include "puzzle/solver/DeadEnds.h"

#include <algorithm>
#include <new>

// Remembers boards proven to have no covering. naturalLayout gives the box and bit direction the
// keys depend on, rows first for a square box or an empty region. noteDead and knownDead reach an
// entry through the same slotOf hash, so both must be given the same word count for a board.
CoverLayout naturalLayout(const Shape& region) {
    CoverLayout layout;
    if (region.empty()) return layout;
    int maxX = region[0].x, maxY = region[0].y;
    layout.minX = maxX;
    layout.minY = maxY;
    for (const Cell& cell : region) {
        layout.minX = std::min(layout.minX, cell.x);
        layout.minY = std::min(layout.minY, cell.y);
        maxX = std::max(maxX, cell.x);
        maxY = std::max(maxY, cell.y);
    }
    layout.width = maxX - layout.minX + 1;
    layout.height = maxY - layout.minY + 1;
    layout.rowsFirst = layout.width <= layout.height;
    return layout;
}

DeadEnds::DeadEnds(const CoverLayout& layout, int slotBits, int mostSlotBits)
    : layout_(layout),
      words_(std::min(std::max((layout.width * layout.height + 63) / 64, 1), maxWords)),
      mask_((size_t(1) << slotBits) - 1),
      mostSlots_(size_t(1) << std::max(slotBits, mostSlotBits)) {
    allocateSlots(mask_ + 1);
    // A table that grows starts small, and a count uses every page of it: zeroed now by
    // writing, each page is given once, where a page first looked up and then written is
    // given twice (a shared page of zeros, then its own).
    if (mostSlots_ > mask_ + 1)
        std::fill(slots_.get(), slots_.get() + (mask_ + 1) * (words_ + 1), uint64_t(0));
}

void DeadEnds::allocateSlots(size_t slots) {
    std::unique_ptr<uint64_t[], FreeSlots> room(
        static_cast<uint64_t*>(std::calloc(slots * (words_ + 1), sizeof(uint64_t))));
    if (!room) throw std::bad_alloc();
    if (slots_) std::copy(slots_.get(), slots_.get() + (mask_ + 1) * (words_ + 1), room.get());
    slots_ = std::move(room);
    roomFor_ = slots;
}

int DeadEnds::formIndex(const Shape& canonical) {
    auto at = std::find(forms_.begin(), forms_.end(), canonical);
    if (at != forms_.end()) return int(at - forms_.begin());
    // Sixteen forms at four bits each fill the 64 bits of shapesLeft.
    if (int(forms_.size()) >= maxForms) return -1;
    forms_.push_back(canonical);
    return int(forms_.size()) - 1;
}

void DeadEnds::noteDead(const uint64_t* empty, int words, uint64_t shapesLeft) {
    if (++noted_ * 4 > mask_ && mask_ + 1 < mostSlots_) doubleSlots();
    uint64_t* slot = slotAt(slotOf(empty, words, shapesLeft));
    slot[0] = shapesLeft;
    std::copy(empty, empty + words, slot + 1);
}

// Each entry moves to the slot its hash gives in the larger table: slot i goes to i or to i plus
// the old count, which is still empty, so the table grows in place and no two entries meet.
void DeadEnds::doubleSlots() {
    size_t oldSlots = mask_ + 1;
    if (roomFor_ < oldSlots * 2) allocateSlots(mostSlots_);
    mask_ = mask_ * 2 + 1;
    noted_ = 0;
    for (size_t slot = 0; slot < oldSlots; ++slot) {
        uint64_t* entry = slotAt(slot);
        if (std::all_of(entry + 1, entry + 1 + words_, [](uint64_t word) { return word == 0; }))
            continue;
        size_t to = slotOf(entry + 1, words_, entry[0]);
        if (to == slot) continue;
        std::copy(entry, entry + 1 + words_, slotAt(to));
        std::fill(entry, entry + 1 + words_, 0);
    }
}
