// A room's coverings as looked up: their images under the area's symmetries, each covering
// proven before it is used, and the count behind them.
#include "puzzle/RoomFits.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "puzzle/RoomFitsLayout.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"

using namespace fitsLayout;

// A place wanted in a covering: the slots that have it, and its number among each one's places.
// (Its slots are left unset until filled: a question asks for many, each symmetry a time.)
struct RoomFits::Wanted {
    struct SlotPlace {
        int slot;
        uint32_t place;
    } slotPlaces[mostSlots];
    int slots = 0;
    uint64_t coverings = 0; // how many hold it, in all its slots
};

uint64_t RoomFits::entryKey(uint32_t entry) const {
    return load64(at(offset_ + headBytes + size_t(entry) * entryBytes));
}

uint32_t RoomFits::placeAt(size_t index, int slot) const {
    uint32_t place = uint8_t(*at(lowColumns_[slot] + index));
    if (highColumns_[slot]) place |= uint32_t(uint8_t(*at(highColumns_[slot] + index))) << 8;
    return place;
}

size_t RoomFits::placeCount() const {
    size_t count = 0;
    for (uint32_t entry = 0; entry < entries_; ++entry)
        count += entry == 0 || entryKey(entry) != entryKey(entry - 1);
    return count;
}

size_t RoomFits::keptBytes() const {
    size_t kept = sizeof *this + bytes_.size + entryPlaces_.capacity() * sizeof(uint32_t);
    for (const auto& entries : slotEntries_)
        kept += entries.capacity() * sizeof(uint32_t);
    for (const CellMap& map : images_)
        kept += 2 * map.capacity() * sizeof(int16_t);
    return kept;
}

// Each of its slots on a place of the table, of its shape's form in the area, the places'
// cells apart and covering the area: the covering is one.
bool RoomFits::proven(size_t index) const {
    uint64_t covered[(gridCells + 63) / 64] = {};
    int cells = 0;
    for (size_t slot = 0; slot < ids_.size(); ++slot) {
        uint32_t place = placeAt(index, int(slot));
        if (place >= slotEntries_[slot].size()) return false;
        int indices[keyCells], count = 0;
        if (!keyIndices(entryKey(slotEntries_[slot][place]), indices, count) ||
            !placeFits(indices, count, slotCells_[slot], forms_[slot], areaBits_))
            return false;
        for (int i = 0; i < count; ++i) {
            uint64_t bit = uint64_t(1) << (indices[i] % 64);
            if (covered[indices[i] / 64] & bit) return false;
            covered[indices[i] / 64] |= bit;
        }
        cells += count;
    }
    return cells == areaCells_;
}

bool RoomFits::holdsAll(size_t index, const Wanted* wanted, size_t count) const {
    for (const Wanted* place = wanted; place < wanted + count; ++place)
        if (std::none_of(place->slotPlaces, place->slotPlaces + place->slots,
                         [&](const auto& at) { return placeAt(index, at.slot) == at.place; }))
            return false;
    return true;
}

// The first covering holding every wanted place: the column of the place held by the fewest is
// run through, a byte at a time, for the coverings that put it there.
size_t RoomFits::firstHolding(const Wanted* wanted, size_t count) const {
    const Wanted* fewest =
        std::min_element(wanted, wanted + count,
                         [](const auto& a, const auto& b) { return a.coverings < b.coverings; });
    size_t first = coverings_;
    for (int i = 0; i < fewest->slots; ++i) {
        const auto [slot, place] = fewest->slotPlaces[i];
        const uint8_t* column = reinterpret_cast<const uint8_t*>(at(lowColumns_[slot]));
        for (size_t index = 0; index < first; ++index) {
            const void* at = std::memchr(column + index, int(place & 255), first - index);
            if (!at) break;
            index = size_t(static_cast<const uint8_t*>(at) - column);
            if (placeAt(index, slot) == place && holdsAll(index, wanted, count) && proven(index)) {
                first = index;
                break;
            }
        }
    }
    return first;
}

std::optional<RoomCovering> RoomFits::coveringWith(const std::vector<Shape>& places) const {
    // Each place's grid indices, found once for every symmetry; a place that has no key (more
    // cells than a key holds, one off the grid) is in no covering.
    if (places.size() > size_t(mostSlots)) return std::nullopt; // more places than shapes
    PlaceCells cells[mostSlots];
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].empty() || places[i].size() > size_t(keyCells)) return std::nullopt;
        for (const Cell& cell : places[i])
            if ((cells[i].indices[cells[i].count++] = gridIndex(cell)) < 0) return std::nullopt;
    }
    for (int symmetry = 0; symmetry < symmetries(); ++symmetry)
        if (auto found = imageWith(cells, places.size(), symmetry)) return found;
    return std::nullopt;
}

// A kept covering holding the places' images under the symmetry, mapped back.
std::optional<RoomCovering> RoomFits::imageWith(const PlaceCells* places, size_t count,
                                                int symmetry) const {
    if (count == 0) {
        for (size_t index = 0; index < coverings_; ++index)
            if (proven(index)) return image(index, inverses_[symmetry]);
        return std::nullopt;
    }
    Wanted wanted[mostSlots];
    for (size_t i = 0; i < count; ++i) {
        uint64_t key = mappedKey(places[i].indices, places[i].count, images_[symmetry].data());
        uint32_t low = 0, high = entries_;
        while (low < high) { // the first entry of the key
            uint32_t middle = (low + high) / 2;
            (entryKey(middle) < key ? low = middle + 1 : high = middle);
        }
        for (uint32_t entry = low; key && entry < entries_ && entryKey(entry) == key; ++entry) {
            const char* entryAt = at(offset_ + headBytes + size_t(entry) * entryBytes);
            wanted[i].slotPlaces[wanted[i].slots++] = {uint8_t(entryAt[12]), entryPlaces_[entry]};
            wanted[i].coverings += load32(entryAt + 8);
        }
        if (!wanted[i].slots) return std::nullopt;
    }
    size_t first = firstHolding(wanted, count);
    if (first == coverings_) return std::nullopt;
    return image(first, inverses_[symmetry]);
}

RoomCovering RoomFits::covering(size_t index) const {
    return image(index, images_.front());
}

RoomCovering RoomFits::image(size_t index, const CellMap& map) const {
    RoomCovering covering;
    for (size_t slot = 0; slot < ids_.size(); ++slot) {
        uint32_t place = placeAt(index, int(slot));
        if (place >= slotEntries_[slot].size()) continue;
        int indices[keyCells], count = 0;
        keyIndices(entryKey(slotEntries_[slot][place]), indices, count);
        Shape cells;
        for (int i = count - 1; i >= 0; --i) {
            int cell = map[indices[i]];
            cells.push_back(Cell{cell / boardRows, cell % boardRows});
        }
        covering.ids.push_back(ids_[slot]);
        covering.pieces.push_back(cells);
    }
    return covering;
}

RoomShapes roomShapes(const BoardCells& start, int roomNumber) {
    RoomShapes room;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            if (isAreaCell(start, roomNumber, x, y)) room.area.push_back(Cell{x, y});
            int value = start[boardLayer][x][y];
            if (value > 0 && value <= highestCellValue) room.shapes[value].push_back(Cell{x, y});
        }
    return room;
}

RoomFitsCount::RoomFitsCount(const BoardCells& start, int roomNumber)
    : room_(roomShapes(start, roomNumber)) {
    std::vector<Shape> pieces;
    for (int id = 1; id <= highestCellValue; ++id)
        if (!room_.shapes[id].empty()) {
            ids_.push_back(id);
            pieces.push_back(room_.shapes[id]);
        }
    CoverOptions options;
    options.onCovering = [this](const std::vector<PlacedPiece>& placed) {
        RoomCovering covering;
        for (const PlacedPiece& piece : placed) {
            covering.ids.push_back(ids_[piece.piece]);
            covering.pieces.push_back(piece.cells);
        }
        coverings_.push_back(covering);
    };
    run_ = std::make_unique<CoverRun>(room_.area, pieces, CoverMode::CountUpToSymmetry, options);
}

RoomFitsCount::~RoomFitsCount() = default;

bool RoomFitsCount::step(uint64_t nodes) {
    if (fits_) return true;
    if (!run_->step(nodes)) return false;
    // Counted: the coverings are laid out as a book holds them.
    fits_ = std::make_shared<RoomFits>(room_, coverings_);
    coverings_.clear();
    return true;
}

uint64_t RoomFitsCount::nodes() const {
    return run_->result().nodes;
}

RoomFits findRoomFits(const BoardCells& start, int roomNumber) {
    RoomFitsCount count(start, roomNumber);
    while (!count.step(UINT64_MAX)) {
    }
    return std::move(*count.fits());
}
