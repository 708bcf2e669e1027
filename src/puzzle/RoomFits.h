// Every covering of a room's area, kept one of each class under the area's symmetries: the
// shapes of a board lie where some covering puts them exactly when an image of a kept
// covering holds them all, so the hints answer from it without a search. The coverings are
// kept in the layout the room's hint book holds them in, and a book's are used as read.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RegularFile.h"
#include "puzzle/Board.h"
#include "puzzle/solver/Polyomino.h"

// One covering of the room's area: each shape (by id) on its cells.
struct RoomCovering {
    std::vector<int> ids;
    std::vector<Shape> pieces;
};

// The room as it starts: its area (row by row from the top, each from the left) and every
// shape's cells, by id.
struct RoomShapes {
    Shape area;
    std::vector<Shape> shapes = std::vector<Shape>(highestCellValue + 1);
};
RoomShapes roomShapes(const BoardCells& start, int roomNumber);

// A book holds at most this many coverings: eight times the fullest room's (16,146).
constexpr size_t mostRoomCoverings = size_t(1) << 17;

// The tables, as laid out (little-endian): the count of coverings and of places, the number
// of shapes and their ids in order (24 bytes in all; the shapes by id are the slots); every place
// the coverings use, 16 bytes each (its cells as a key, the number of coverings holding it, its
// slot), sorted by key and slot; then for each slot a column of one byte per covering, the
// low byte of the covering's place for that slot (numbered in the table's order among the
// slot's places); then, for each slot with more than 256 places, a column of high bytes.
class RoomFits {
  public:
    // The coverings given (each piece on cells of the area), in their order, laid out.
    RoomFits(const RoomShapes& room, const std::vector<RoomCovering>& coverings);
    // A book's tables, `bytes` from `offset` on to its end, checked for the room (its counts
    // against its size, its shapes, its places in order); nothing, and `error` says why, when
    // they do not fit it. A covering itself, and each place it uses, is proven when a question
    // would use it: one that is not a covering of the area is never used.
    static std::optional<RoomFits> read(const RoomShapes& room,
                                        const std::vector<std::vector<int>>& symmetries,
                                        FileBytes bytes, size_t offset, std::string& error);

    // A covering that puts a piece on each of these places, if there is one: the first kept
    // one holding their images under the first symmetry that has one, mapped back.
    std::optional<RoomCovering> coveringWith(const std::vector<Shape>& places) const;
    size_t size() const { return coverings_; }
    RoomCovering covering(size_t index) const;
    // The places the kept coverings use, their images not counted.
    size_t placeCount() const;
    int symmetries() const { return int(images_.size()); }
    // The tables as a book holds them, and the bytes kept in all while the room is played.
    std::string tables() const {
        return std::string(bytes_.data.get() + offset_, bytes_.size - offset_);
    }
    size_t keptBytes() const;

    // The largest book of tables for this room can be.
    static size_t mostTableBytes(const RoomShapes& room);

  private:
    using CellMap = std::vector<int16_t>; // grid index (column * rows + row) to its image
    struct Wanted;
    struct PlaceCells {
        int indices[7]; // as many as a place's key holds
        int count = 0;
    };
    RoomFits() = default;
    void mapSymmetries(const Shape& area, const std::vector<std::vector<int>>& symmetries);
    bool readHead(const RoomShapes& room, std::string& error);
    bool readPlaces(const RoomShapes& room, std::string& error);
    std::optional<RoomCovering> imageWith(const PlaceCells* places, size_t count,
                                          int symmetry) const;
    size_t firstHolding(const Wanted* wanted, size_t count) const;
    bool holdsAll(size_t index, const Wanted* wanted, size_t count) const;
    bool proven(size_t index) const;
    uint32_t placeAt(size_t index, int slot) const;
    uint64_t entryKey(uint32_t entry) const;
    RoomCovering image(size_t index, const CellMap& map) const;

    const char* at(size_t offset) const { return bytes_.data.get() + offset; }

    FileBytes bytes_; // the book as read (or made), its tables from offset_ on
    size_t offset_ = 0;
    size_t coverings_ = 0;
    uint32_t entries_ = 0;
    int areaCells_ = 0;
    std::vector<int> ids_;                     // by slot
    std::vector<int> slotCells_;               // by slot, its shape's cells
    std::vector<std::vector<uint64_t>> forms_; // by slot, its orientations' box keys
    uint64_t areaBits_[(boardColumns * boardRows + 63) / 64] = {}; // by grid index
    std::vector<std::vector<uint32_t>> slotEntries_; // by slot, its places' table entries
    std::vector<uint32_t> entryPlaces_;              // by entry, its number among its slot's places
    std::vector<size_t> lowColumns_, highColumns_;   // by slot, where in bytes_; high 0: none
    std::vector<CellMap> images_, inverses_;         // the identity first
};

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
    // Runs up to `nodes` more nodes; true once every covering is kept and laid out.
    bool step(uint64_t nodes);
    // The coverings counted so far, and the laid-out tables once the count is done (null
    // before).
    size_t counted() const { return fits_ ? fits_->size() : coverings_.size(); }
    const std::shared_ptr<RoomFits>& fits() const { return fits_; }
    uint64_t nodes() const;

  private:
    RoomShapes room_;
    std::vector<int> ids_;
    std::vector<RoomCovering> coverings_;
    std::shared_ptr<RoomFits> fits_;
    std::unique_ptr<CoverRun> run_;
};
