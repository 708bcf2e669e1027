// The places of the room's shapes that coverings of the whole room use, and the search for them.
#include "puzzle/RoomFits.h"

#include <algorithm>

#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"
#include "puzzle/solver/PlacementCache.h"

namespace {

// A place as one number: its cells' grid indices, sorted, nine bits each (up to seven cells;
// 0 for a place that has no such number).
uint64_t placeKey(const Shape& cells) {
    if (cells.empty() || cells.size() > 7) return 0;
    int indices[7];
    int count = 0;
    for (const Cell& cell : cells) {
        if (!isInsideGrid(cell.x, cell.y)) return 0;
        indices[count++] = cell.x * boardRows + cell.y;
    }
    std::sort(indices, indices + count);
    uint64_t key = 0;
    for (int i = 0; i < count; ++i)
        key = (key << 9) | uint64_t(indices[i] + 1);
    return key;
}

bool holds(const std::vector<uint64_t>& sorted, uint64_t key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

} // namespace

const RoomFits::Form* RoomFits::formOf(const Shape& form) const {
    uint64_t key = shapeBoxKey(form);
    for (const Form& known : forms_)
        if (known.key == key && (key || known.form == form)) return &known;
    return nullptr;
}

bool RoomFits::fits(const Shape& form, const Shape& cells) const {
    uint64_t key = placeKey(cells);
    if (!key) return true; // nothing is known of such a place
    const Form* known = formOf(form);
    return known && holds(known->places, key);
}

const RoomCovering* RoomFits::coveringWith(const std::vector<Shape>& places) const {
    std::vector<uint64_t> wanted;
    for (const Shape& place : places)
        wanted.push_back(placeKey(place));
    for (size_t i = 0; i < coverings_.size(); ++i)
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&](uint64_t key) { return holds(keys_[i].sorted, key); }))
            return &coverings_[i];
    return nullptr;
}

void RoomFits::add(RoomCovering covering, const std::vector<const Shape*>& forms) {
    Keys keys;
    for (size_t i = 0; i < covering.pieces.size(); ++i) {
        const Shape& piece = covering.pieces[i];
        addPlace(i < forms.size() ? *forms[i] : canonicalShape(piece), piece);
        keys.sorted.push_back(placeKey(piece));
    }
    std::sort(keys.sorted.begin(), keys.sorted.end());
    coverings_.push_back(std::move(covering));
    keys_.push_back(std::move(keys));
}

void RoomFits::addPlace(const Shape& form, const Shape& cells) {
    Form* known = const_cast<Form*>(formOf(form));
    if (!known) {
        forms_.push_back(Form{form, shapeBoxKey(form), {}});
        known = &forms_.back();
    }
    std::vector<uint64_t>& places = known->places;
    uint64_t key = placeKey(cells);
    auto where = std::lower_bound(places.begin(), places.end(), key);
    if (where == places.end() || *where != key) places.insert(where, key);
}

size_t RoomFits::placeCount() const {
    size_t count = 0;
    for (const Form& known : forms_)
        count += known.places.size();
    return count;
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

namespace {

// Every place of a form whose cells all lie in the area.
std::vector<Shape> placesInArea(const Shape& form, const Shape& area) {
    std::vector<Shape> places;
    auto inArea = [&](const Cell& c) { return std::binary_search(area.begin(), area.end(), c); };
    for (const Shape& turned : shapeOrientations(form))
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x) {
                Shape place;
                for (const Cell& cell : turned)
                    place.push_back(Cell{x + cell.x, y + cell.y});
                if (std::all_of(place.begin(), place.end(), inArea)) places.push_back(place);
            }
    return places;
}

} // namespace

RoomFits findRoomFits(const BoardCells& start, int roomNumber) {
    RoomShapes room = roomShapes(start, roomNumber);
    std::sort(room.area.begin(), room.area.end());
    RoomFits fits;
    // Every search lies on the area's box: they share the placements and what they prove.
    CoverLayout layout = naturalLayout(room.area);
    DeadEnds deadEnds(layout, 16);
    PlacementCache cache(layout, room.area);
    CoverOptions options{0, &layout, &deadEnds, &cache};
    std::vector<Shape> forms;
    for (int id = 1; id <= highestCellValue; ++id) {
        if (room.shapes[id].empty()) continue;
        Shape form = canonicalShape(room.shapes[id]);
        if (std::find(forms.begin(), forms.end(), form) != forms.end()) continue;
        forms.push_back(form);
        std::vector<int> others;
        std::vector<Shape> pieces;
        for (int other = 1; other <= highestCellValue; ++other)
            if (other != id && !room.shapes[other].empty()) {
                others.push_back(other);
                pieces.push_back(room.shapes[other]);
            }
        // A place that a covering found for an earlier place already uses needs no search.
        for (const Shape& place : placesInArea(form, room.area)) {
            if (fits.fits(form, place)) continue;
            Shape region;
            std::set_difference(room.area.begin(), room.area.end(), place.begin(), place.end(),
                                std::back_inserter(region));
            CoverRun run(region, pieces, CoverMode::AnyCovering, options);
            while (!run.step(UINT64_MAX)) {
            }
            if (run.result().solutions == 0) continue;
            RoomCovering covering{{id}, {place}};
            for (const PlacedPiece& placed : run.result().firstSolution) {
                covering.ids.push_back(others[placed.piece]);
                covering.pieces.push_back(placed.cells);
            }
            fits.add(covering);
        }
    }
    return fits;
}
