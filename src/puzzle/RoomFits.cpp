// A room's coverings and their images under the area's symmetries, and the count behind them.
#include "puzzle/RoomFits.h"

#include <algorithm>

#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"
#include "puzzle/solver/RegionSymmetry.h"

namespace {

constexpr int gridCells = boardColumns * boardRows;
// A place as one number holds up to this many cells, nine bits each.
constexpr int keyCells = 7;

int gridIndex(const Cell& cell) {
    return isInsideGrid(cell.x, cell.y) ? cell.x * boardRows + cell.y : -1;
}

// A place as one number: its cells' grid indices under `map`, sorted; 0 for a place that has
// no such number (too many cells, or one off the area).
uint64_t placeKey(const Shape& cells, const std::vector<int>& map) {
    if (cells.empty() || cells.size() > keyCells) return 0;
    int indices[keyCells];
    int count = 0;
    for (const Cell& cell : cells) {
        int index = gridIndex(cell);
        if (index < 0 || map[index] < 0) return 0;
        indices[count++] = map[index];
    }
    std::sort(indices, indices + count);
    uint64_t key = 0;
    for (int i = 0; i < count; ++i)
        key = (key << 9) | uint64_t(indices[i] + 1);
    return key;
}

Shape cellsOfKey(uint64_t key, const std::vector<int>& map) {
    Shape cells;
    for (; key; key >>= 9) {
        int index = map[int(key & 511) - 1];
        cells.push_back(Cell{index / boardRows, index % boardRows});
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

} // namespace

RoomFits::RoomFits(const Shape& area) {
    Shape sorted = area;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (const std::vector<int>& symmetry : regionSymmetries(sorted)) {
        CellMap forward(gridCells, -1), back(gridCells, -1);
        for (size_t i = 0; i < sorted.size(); ++i) {
            int from = gridIndex(sorted[i]), to = gridIndex(sorted[symmetry[i]]);
            if (from < 0 || to < 0) continue;
            forward[from] = to;
            back[to] = from;
        }
        images_.push_back(forward);
        inverses_.push_back(back);
    }
}

int RoomFits::placeOf(const Shape& cells, const CellMap& map) const {
    auto found = placeIndex_.find(placeKey(cells, map));
    return found == placeIndex_.end() ? -1 : int(found->second);
}

bool RoomFits::holds(size_t index, uint32_t place) const {
    for (uint32_t slot = starts_[index]; slot < starts_[index + 1]; ++slot)
        if (slotPlaces_[slot] == place) return true;
    return false;
}

std::optional<RoomCovering> RoomFits::coveringWith(const std::vector<Shape>& places) const {
    if (size() == 0) return std::nullopt;
    if (places.empty()) return covering(0);
    for (int symmetry = 0; symmetry < symmetries(); ++symmetry)
        if (auto found = imageWith(places, symmetry)) return found;
    return std::nullopt;
}

// A kept covering holding the places' images under the symmetry, mapped back; the places
// held by the fewest coverings are looked through.
std::optional<RoomCovering> RoomFits::imageWith(const std::vector<Shape>& places,
                                                int symmetry) const {
    std::vector<uint32_t> wanted;
    for (const Shape& cells : places) {
        int place = placeOf(cells, images_[symmetry]);
        if (place < 0) return std::nullopt;
        wanted.push_back(uint32_t(place));
    }
    auto fewest = std::min_element(wanted.begin(), wanted.end(), [&](uint32_t a, uint32_t b) {
        return coveringsOf_[a].size() < coveringsOf_[b].size();
    });
    for (uint32_t index : coveringsOf_[*fewest])
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&](uint32_t place) { return holds(index, place); }))
            return image(index, inverses_[symmetry]);
    return std::nullopt;
}

void RoomFits::add(const RoomCovering& covering) {
    const CellMap& identity = images_.front();
    uint32_t index = uint32_t(size());
    for (size_t i = 0; i < covering.pieces.size(); ++i) {
        uint64_t key = placeKey(covering.pieces[i], identity);
        auto at = placeIndex_.find(key);
        if (at == placeIndex_.end()) {
            at = placeIndex_.emplace(key, uint32_t(placeKeys_.size())).first;
            placeKeys_.push_back(key);
            coveringsOf_.emplace_back();
        }
        coveringsOf_[at->second].push_back(index);
        slotPlaces_.push_back(at->second);
        slotIds_.push_back(uint8_t(covering.ids[i]));
    }
    starts_.push_back(uint32_t(slotPlaces_.size()));
}

RoomCovering RoomFits::covering(size_t index) const {
    return image(index, images_.front());
}

RoomCovering RoomFits::image(size_t index, const CellMap& map) const {
    RoomCovering covering;
    for (uint32_t slot = starts_[index]; slot < starts_[index + 1]; ++slot) {
        covering.ids.push_back(slotIds_[slot]);
        covering.pieces.push_back(cellsOfKey(placeKeys_[slotPlaces_[slot]], map));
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

RoomFitsCount::RoomFitsCount(const BoardCells& start, int roomNumber) {
    RoomShapes room = roomShapes(start, roomNumber);
    fits_ = std::make_shared<RoomFits>(room.area);
    std::vector<Shape> pieces;
    for (int id = 1; id <= highestCellValue; ++id)
        if (!room.shapes[id].empty()) {
            ids_.push_back(id);
            pieces.push_back(room.shapes[id]);
        }
    CoverOptions options;
    options.onCovering = [this](const std::vector<PlacedPiece>& placed) {
        RoomCovering covering;
        for (const PlacedPiece& piece : placed) {
            covering.ids.push_back(ids_[piece.piece]);
            covering.pieces.push_back(piece.cells);
        }
        fits_->add(covering);
    };
    run_ = std::make_unique<CoverRun>(room.area, pieces, CoverMode::CountUpToSymmetry, options);
}

RoomFitsCount::~RoomFitsCount() = default;

bool RoomFitsCount::step(uint64_t nodes) {
    return run_->step(nodes);
}

uint64_t RoomFitsCount::nodes() const {
    return run_->result().nodes;
}

RoomFits findRoomFits(const BoardCells& start, int roomNumber) {
    RoomFitsCount count(start, roomNumber);
    while (!count.step(UINT64_MAX)) {
    }
    return *count.fits();
}
