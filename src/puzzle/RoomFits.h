// Which places of each shape some covering of the whole room uses, and coverings that show it:
// a shape put down anywhere else can only be lifted again, and a board whose shapes all lie
// where one of the coverings puts them has its plan without a search.
#pragma once
#include <cstdint>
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
    // Whether some covering puts a shape of this form (canonical) on exactly these cells.
    bool fits(const Shape& form, const Shape& cells) const;
    // A covering kept that puts a piece on each of these places (the cells of each), if any.
    const RoomCovering* coveringWith(const std::vector<Shape>& places) const;
    // Keeps a covering, and its places as used; `forms` (when given) holds each piece's
    // canonical form, in the covering's order.
    void add(RoomCovering covering, const std::vector<const Shape*>& forms = {});
    const std::vector<RoomCovering>& coverings() const { return coverings_; }
    size_t placeCount() const;

  private:
    void addPlace(const Shape& form, const Shape& cells);
    struct Form {
        Shape form;
        uint64_t key;                 // shapeBoxKey of the form
        std::vector<uint64_t> places; // sorted
    };
    const Form* formOf(const Shape& form) const;
    std::vector<Form> forms_;
    struct Keys {
        std::vector<uint64_t> sorted; // of one covering's places
    };
    std::vector<RoomCovering> coverings_;
    std::vector<Keys> keys_;
};

// The room as it starts: its area (row by row from the top, each from the left) and every
// shape's cells, by id.
struct RoomShapes {
    Shape area;
    std::vector<Shape> shapes = std::vector<Shape>(highestCellValue + 1);
};
RoomShapes roomShapes(const BoardCells& start, int roomNumber);

// Every place of every shape inside the area that some covering of the room uses, each shown
// by a covering kept, found by the solver from the room as it starts (a few tenths of a second
// for a room of twelve five-block shapes).
RoomFits findRoomFits(const BoardCells& start, int roomNumber);
