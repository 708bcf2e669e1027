// The table of boards proven to have no covering: a direct-mapped hash of slots.
#include "puzzle/solver/DeadEnds.h"

#include <algorithm>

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
      mask_((size_t(1) << slotBits) - 1), slots_((size_t(1) << slotBits) * (words_ + 1), 0),
      mostSlots_(size_t(1) << std::max(slotBits, mostSlotBits)) {}

int DeadEnds::formIndex(const Shape& canonical) {
    auto at = std::find(forms_.begin(), forms_.end(), canonical);
    if (at != forms_.end()) return int(at - forms_.begin());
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
// the old count, so no two entries meet.
void DeadEnds::doubleSlots() {
    std::vector<uint64_t> old((mask_ + 1) * 2 * (words_ + 1), 0);
    old.swap(slots_);
    mask_ = mask_ * 2 + 1;
    noted_ = 0;
    for (size_t at = 0; at < old.size(); at += words_ + 1) {
        const uint64_t* entry = old.data() + at;
        if (std::all_of(entry + 1, entry + 1 + words_, [](uint64_t word) { return word == 0; }))
            continue;
        std::copy(entry, entry + 1 + words_, slotAt(slotOf(entry + 1, words_, entry[0])));
    }
}
