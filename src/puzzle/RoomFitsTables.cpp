// A room's kept coverings laid out as its hint book holds them, and a book's checked as read:
// what is checked here is cheap (the head, the size, each place), so that a room is entered
// at once; each covering is proven when a question would use it (RoomFits.cpp).
#include <algorithm>
#include <map>

#include "puzzle/RoomFits.h"
#include "puzzle/RoomFitsLayout.h"
#include "puzzle/solver/RegionSymmetry.h"

using namespace fitsLayout;

namespace {

std::vector<int> roomIds(const RoomShapes& room) {
    std::vector<int> ids;
    for (int id = 1; id <= highestCellValue; ++id)
        if (!room.shapes[id].empty()) ids.push_back(id);
    return ids;
}

// A slot's places are numbered in bytes of one column, and of a second past 256.
constexpr size_t lowPlaces = 256;

// A shape has at most eight orientations at each cell of the area.
size_t mostPlaces(const RoomShapes& room) {
    return roomIds(room).size() * 8 * room.area.size();
}

// The box keys (as shapeBoxKey gives them) of each slot's shape under the eight symmetries of
// the square, worked out on its few cells in place.
std::vector<std::vector<uint64_t>> slotForms(const RoomShapes& room) {
    std::vector<std::vector<uint64_t>> forms;
    for (int id : roomIds(room)) {
        const Shape& shape = room.shapes[id];
        forms.emplace_back();
        for (int symmetry = 0; symmetry < 8 && shape.size() <= size_t(keyCells); ++symmetry) {
            Cell turned[keyCells];
            int left = 1 << 20, top = 1 << 20;
            for (size_t i = 0; i < shape.size(); ++i) {
                turned[i] = transformCell(shape[i], symmetry);
                left = std::min(left, turned[i].x), top = std::min(top, turned[i].y);
            }
            uint64_t box = 0;
            for (size_t i = 0; i < shape.size(); ++i) {
                int x = turned[i].x - left, y = turned[i].y - top;
                if (x < 8 && y < 8) box |= uint64_t(1) << (y * 8 + x);
            }
            forms.back().push_back(box);
        }
    }
    return forms;
}

} // namespace

size_t RoomFits::mostTableBytes(const RoomShapes& room) {
    return headBytes + mostPlaces(room) * entryBytes + mostRoomCoverings * 2 * roomIds(room).size();
}

void RoomFits::mapSymmetries(const Shape& area, const std::vector<std::vector<int>>& symmetries) {
    for (const std::vector<int>& symmetry : symmetries) {
        CellMap forward(gridCells, -1), back(gridCells, -1);
        for (size_t i = 0; i < area.size() && i < symmetry.size(); ++i) {
            int from = gridIndex(area[i]), to = gridIndex(area[symmetry[i]]);
            if (from < 0 || to < 0) continue;
            forward[from] = int16_t(to);
            back[to] = int16_t(from);
        }
        images_.push_back(forward);
        inverses_.push_back(back);
    }
}

namespace {

using Place = std::pair<uint64_t, int>; // its key, its slot

// The head and the table of places of the coverings (each piece as a place of its slot), and
// each covering's places.
std::string headAndPlaces(const std::vector<int>& ids, const std::vector<RoomCovering>& coverings,
                          std::vector<std::vector<Place>>& chosen,
                          std::map<Place, uint32_t>& numbers) {
    std::map<Place, uint32_t> places; // with the coverings holding each
    chosen.assign(coverings.size(), {});
    for (size_t index = 0; index < coverings.size(); ++index)
        for (size_t piece = 0; piece < coverings[index].ids.size(); ++piece) {
            int slot =
                int(std::find(ids.begin(), ids.end(), coverings[index].ids[piece]) - ids.begin());
            Place place{placeKey(coverings[index].pieces[piece]), slot};
            ++places[place];
            chosen[index].push_back(place);
        }
    std::string bytes(headBytes + places.size() * entryBytes, '\0');
    store(bytes, 0, coverings.size(), 4);
    store(bytes, 4, places.size(), 4);
    store(bytes, 8, ids.size(), 1);
    for (size_t slot = 0; slot < ids.size(); ++slot)
        store(bytes, 9 + slot, uint64_t(ids[slot]), 1);
    std::vector<uint32_t> ofSlot(ids.size(), 0);
    size_t at = headBytes;
    for (const auto& [place, holding] : places) {
        store(bytes, at, place.first, 8);
        store(bytes, at + 8, holding, 4);
        store(bytes, at + 12, uint64_t(place.second), 1);
        numbers[place] = ofSlot[place.second]++;
        at += entryBytes;
    }
    return bytes;
}

// The columns: for each slot, each covering's place by its number, low bytes then high bytes.
std::string columns(size_t slots, const std::vector<std::vector<Place>>& chosen,
                    std::map<Place, uint32_t>& numbers) {
    std::vector<uint32_t> most(slots, 0);
    for (const auto& [place, number] : numbers)
        most[place.second] = std::max(most[place.second], number);
    std::string bytes;
    for (int high = 0; high < 2; ++high)
        for (size_t slot = 0; slot < slots; ++slot) {
            if (high && most[slot] < lowPlaces) continue;
            std::string column(chosen.size(), '\0');
            for (size_t index = 0; index < chosen.size(); ++index)
                for (const Place& place : chosen[index])
                    if (place.second == int(slot))
                        column[index] = char((numbers[place] >> (high * 8)) & 255);
            bytes += column;
        }
    return bytes;
}

} // namespace

RoomFits::RoomFits(const RoomShapes& room, const std::vector<RoomCovering>& coverings) {
    std::vector<std::vector<Place>> chosen;
    std::map<Place, uint32_t> numbers; // a place's number among its slot's
    std::string bytes = headAndPlaces(roomIds(room), coverings, chosen, numbers);
    bytes += columns(roomIds(room).size(), chosen, numbers);
    FileBytes made{std::unique_ptr<char[]>(new char[bytes.size()]), bytes.size()};
    std::copy(bytes.begin(), bytes.end(), made.data.get());
    Shape area = room.area;
    std::sort(area.begin(), area.end());
    std::string error;
    if (auto fits = read(room, regionSymmetries(area), std::move(made), 0, error))
        *this = std::move(*fits);
}

// The places of the table: in order of key and slot, each of a slot of the room; the columns
// sized. Whether each is a place of its shape's form in the area is proven with the coverings
// that use it (proven, RoomFits.cpp): thousands of places are not worked out as the room is
// entered.
bool RoomFits::readPlaces(const RoomShapes& room, std::string& error) {
    for (const Cell& cell : room.area)
        if (gridIndex(cell) >= 0)
            areaBits_[gridIndex(cell) / 64] |= uint64_t(1) << (gridIndex(cell) % 64);
    forms_ = slotForms(room);
    for (int id : ids_)
        slotCells_.push_back(int(room.shapes[id].size()));
    slotEntries_.assign(ids_.size(), {});
    for (std::vector<uint32_t>& entries : slotEntries_)
        entries.reserve(entries_ / std::max<size_t>(1, ids_.size()) + 16);
    entryPlaces_.reserve(entries_);
    uint64_t lastKey = 0;
    size_t lastSlot = 0;
    for (uint32_t entry = 0; entry < entries_; ++entry) {
        const char* entryAt = at(offset_ + headBytes + size_t(entry) * entryBytes);
        uint64_t key = load64(entryAt);
        size_t slot = uint8_t(entryAt[12]);
        bool ordered = entry == 0 || key > lastKey || (key == lastKey && slot > lastSlot);
        if (!ordered || slot >= ids_.size()) {
            error = "place " + std::to_string(entry) + " is out of order or of no shape";
            return false;
        }
        lastKey = key, lastSlot = slot;
        entryPlaces_.push_back(uint32_t(slotEntries_[slot].size()));
        slotEntries_[slot].push_back(entry);
    }
    size_t column = offset_ + headBytes + size_t(entries_) * entryBytes;
    lowColumns_.assign(ids_.size(), 0);
    highColumns_.assign(ids_.size(), 0);
    for (size_t slot = 0; slot < ids_.size(); ++slot, column += coverings_)
        lowColumns_[slot] = column;
    for (size_t slot = 0; slot < ids_.size(); ++slot)
        if (slotEntries_[slot].size() > lowPlaces)
            highColumns_[slot] = column, column += coverings_;
    if (column != bytes_.size) {
        error = "its size is not what its " + std::to_string(coverings_) + " coverings need";
        return false;
    }
    return true;
}

// The head: the room's shapes, counts a book of the room can hold, its table of places within
// the bytes read.
bool RoomFits::readHead(const RoomShapes& room, std::string& error) {
    if (bytes_.size < offset_ + headBytes) {
        error = "it ends before its tables";
        return false;
    }
    const char* head = at(offset_);
    coverings_ = load32(head);
    entries_ = load32(head + 4);
    bool sameShapes = uint8_t(head[8]) == ids_.size();
    for (size_t slot = 0; sameShapes && slot < ids_.size(); ++slot)
        sameShapes = uint8_t(head[9 + slot]) == ids_[slot];
    if (!sameShapes) {
        error = "its shapes are not the room's";
        return false;
    }
    if (coverings_ > mostRoomCoverings || entries_ > mostPlaces(room)) {
        error = "it counts " + std::to_string(coverings_) + " coverings of " +
                std::to_string(entries_) + " places, more than a book of the room holds";
        return false;
    }
    if (bytes_.size < offset_ + headBytes + size_t(entries_) * entryBytes) {
        error = "its size is not what its " + std::to_string(coverings_) + " coverings need";
        return false;
    }
    return true;
}

std::optional<RoomFits> RoomFits::read(const RoomShapes& room,
                                       const std::vector<std::vector<int>>& symmetries,
                                       FileBytes bytes, size_t offset, std::string& error) {
    RoomFits fits;
    fits.bytes_ = std::move(bytes);
    fits.offset_ = offset;
    fits.ids_ = roomIds(room);
    fits.areaCells_ = int(room.area.size());
    if (!fits.readHead(room, error)) return std::nullopt;
    Shape area = room.area;
    std::sort(area.begin(), area.end());
    fits.mapSymmetries(area, symmetries);
    if (fits.images_.empty()) {
        error = "the room's area has no symmetries to map it by";
        return std::nullopt;
    }
    if (!fits.readPlaces(room, error)) return std::nullopt;
    return fits;
}
