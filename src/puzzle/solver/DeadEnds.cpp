// The table of boards proven to have no covering: a direct-mapped hash of slots.
#include "puzzle/solver/DeadEnds.h"

#include <algorithm>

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

DeadEnds::DeadEnds(const CoverLayout& layout, int slotBits)
    : layout_(layout), slots_(size_t(1) << slotBits, Slot{}) {}

int DeadEnds::formIndex(const Shape& canonical) {
    auto at = std::find(forms_.begin(), forms_.end(), canonical);
    if (at != forms_.end()) return int(at - forms_.begin());
    // Sixteen forms at four bits each fill the 64 bits of shapesLeft.
    if (int(forms_.size()) >= maxForms) return -1;
    forms_.push_back(canonical);
    return int(forms_.size()) - 1;
}

size_t DeadEnds::slotOf(const uint64_t* empty, int words, uint64_t shapesLeft) const {
    uint64_t hash = shapesLeft * 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < words; ++i)
        hash = (hash ^ empty[i]) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 29;
    // The slot count is a power of two, so the mask keeps the low bits: with slotBits 14 it is
    // 16383.
    return size_t(hash) & (slots_.size() - 1);
}

bool DeadEnds::knownDead(const uint64_t* empty, int words, uint64_t shapesLeft) const {
    const Slot& slot = slots_[slotOf(empty, words, shapesLeft)];
    // Different boards can share a slot, so the whole key is compared: a collision reads as not
    // known instead of dead.
    return slot.used && slot.shapesLeft == shapesLeft &&
           std::equal(empty, empty + words, slot.empty);
}

void DeadEnds::noteDead(const uint64_t* empty, int words, uint64_t shapesLeft) {
    Slot& slot = slots_[slotOf(empty, words, shapesLeft)];
    slot = Slot{};
    std::copy(empty, empty + words, slot.empty);
    slot.shapesLeft = shapesLeft;
    slot.used = true;
}
