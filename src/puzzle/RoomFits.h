// Every covering of a room's area, kept one of each class under the area's symmetries: the
// shapes of a board lie where some covering puts them exactly when an image of a kept
// covering holds them all, so the hints answer from it without a search.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/solver/Polyomino.h"

// One covering of the room's area: each shape (by id) on its cells.
struct RoomCovering {
    std::vector<int> ids;
    std::vector<Shape> pieces;
};

class RoomFits {
  public:
    // For coverings of this area (its cells, in any order); its symmetries are the turns and
    // mirrors that map it onto itself (the identity at least, first).
    explicit RoomFits(const Shape& area);
    // A covering that puts a piece on each of these places, if there is one.
    std::optional<RoomCovering> coveringWith(const std::vector<Shape>& places) const;
    // Keeps a covering: each piece on cells of the area.
    void add(const RoomCovering& covering);
    size_t size() const { return starts_.size() - 1; }
    RoomCovering covering(size_t index) const;
    // The places the kept coverings use, their images not counted.
    size_t placeCount() const { return placeKeys_.size(); }
    int symmetries() const { return int(images_.size()); }

  private:
    // Cells by their grid index (column * rows + row): where each goes under a symmetry.
    using CellMap = std::vector<int>;
    std::optional<RoomCovering> imageWith(const std::vector<Shape>& places, int symmetry) const;
    RoomCovering image(size_t index, const CellMap& map) const;
    bool holds(size_t index, uint32_t place) const;
    int placeOf(const Shape& cells, const CellMap& map) const;

    std::vector<CellMap> images_, inverses_; // the identity first
    std::vector<uint64_t> placeKeys_;        // each place once, by its cells
    std::unordered_map<uint64_t, uint32_t> placeIndex_;
    std::vector<std::vector<uint32_t>> coveringsOf_; // by place: the coverings holding it
    std::vector<uint32_t> starts_ = {0};             // covering i: slots starts_[i] on
    std::vector<uint32_t> slotPlaces_;
    std::vector<uint8_t> slotIds_;
};

// The room as it starts: its area (row by row from the top, each from the left) and every
// shape's cells, by id.
struct RoomShapes {
    Shape area;
    std::vector<Shape> shapes = std::vector<Shape>(highestCellValue + 1);
};
RoomShapes roomShapes(const BoardCells& start, int roomNumber);

// Every covering of the room's area by its shapes, one of each class, counted by the solver
// (a second for the room of the 8x8 with the square, 16,146 classes).
RoomFits findRoomFits(const BoardCells& start, int roomNumber);

class CoverRun;

// The same count run a number of search nodes at a time, so that a room's book can be made in
// a share of each frame while the room is played. Any slices give the same book.
class RoomFitsCount {
  public:
    RoomFitsCount(const BoardCells& start, int roomNumber);
    ~RoomFitsCount();
    RoomFitsCount(const RoomFitsCount&) = delete;
    RoomFitsCount& operator=(const RoomFitsCount&) = delete;
    // Runs up to `nodes` more nodes; true once every covering is kept.
    bool step(uint64_t nodes);
    const std::shared_ptr<RoomFits>& fits() const { return fits_; }
    uint64_t nodes() const;

  private:
    std::vector<int> ids_;
    std::shared_ptr<RoomFits> fits_;
    std::unique_ptr<CoverRun> run_;
};
