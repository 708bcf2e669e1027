// libFuzzer target: any bytes as room 5's hint book must be read or refused without a crash,
// and whatever a read book answers must be a covering of the room's area by its shapes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/BoardText.h"
#include "puzzle/HintBook.h"

namespace {

// Room 5 of the content: eight shapes, 65 coverings, an area with four symmetries.
const std::vector<std::string> roomMap = {
    "....................", "....................", ".......3.1..5.......", "......33.11.55......",
    "....................", "......########......", "....7.#::::::#.8....", "....7.#::::::#.8....",
    "....7.#::::::#.8....", "......#::::::#......", "......########......", "....................",
    "......44.22.66......", ".......4.2..6.......", "....................", "....................",
};
constexpr int room = 5;

struct Room {
    BoardCells start;
    RoomShapes shapes;
    Room() {
        std::vector<std::string> rows;
        if (!readBoardMap(roomMap, start, rows).empty()) __builtin_trap();
        shapes = roomShapes(start, room);
        std::sort(shapes.area.begin(), shapes.area.end());
    }
};

// Every piece on cells of the area, apart, the area covered.
bool coversTheArea(const RoomCovering& covering, const Shape& area) {
    Shape cells;
    for (const Shape& piece : covering.pieces)
        cells.insert(cells.end(), piece.begin(), piece.end());
    std::sort(cells.begin(), cells.end());
    return cells == area;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Room fixture;
    std::string error;
    auto book = parseHintBook(std::string(reinterpret_cast<const char*>(data), size), fixture.start,
                              room, error);
    if (!book) return 0;
    for (size_t i = 0; i < book->size(); ++i)
        book->covering(i); // decoded as it stands, never past its tables
    // The first covering, and one with each shape where it lies at the room's start (outside
    // the area: there is none) or where the first covering puts it.
    std::optional<RoomCovering> first = book->coveringWith({});
    if (first && !coversTheArea(*first, fixture.shapes.area)) __builtin_trap();
    if (!first) return 0;
    for (const Shape& piece : first->pieces) {
        std::optional<RoomCovering> found = book->coveringWith({piece});
        if (!found || !coversTheArea(*found, fixture.shapes.area)) __builtin_trap();
    }
    return 0;
}
