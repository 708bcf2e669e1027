// Hint books: what the content build writes reads back as the same coverings; a book of
// another room or whose tables do not fit it is refused, and a covering in it that is none is
// never used; only a regular file of a book's size is read; the book has a covering with
// shapes at given places exactly when the solver finds one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "PuzzleBoardPicture.h"
#include "puzzle/HintBook.h"
#include "puzzle/HintSearch.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"
#include "puzzle/solver/RegionSymmetry.h"

namespace {

Shape areaOf(const BoardCells& board, int room) {
    Shape area;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (isAreaCell(board, room, x, y)) area.push_back(Cell{x, y});
    return area;
}

Shape cellsOf(const BoardCells& board, int id) {
    Shape cells;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (board[boardLayer][x][y] == id) cells.push_back(Cell{x, y});
    return cells;
}

// A covering's shapes by id, each with its cells in order.
std::vector<std::pair<int, Shape>> byShape(const RoomCovering& covering) {
    std::vector<std::pair<int, Shape>> shapes;
    for (size_t i = 0; i < covering.ids.size(); ++i) {
        Shape cells = covering.pieces[i];
        std::sort(cells.begin(), cells.end());
        shapes.push_back({covering.ids[i], cells});
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

// Room 11: three- and four-block shapes, quick to search through.
constexpr int bookRoom = 11;

// Every place of a form in the area.
std::vector<Shape> placesOf(const Shape& shape, const Shape& sortedArea) {
    std::vector<Shape> places;
    for (const Shape& turned : shapeOrientations(canonicalShape(shape)))
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x) {
                Shape place;
                for (const Cell& cell : turned)
                    place.push_back(Cell{x + cell.x, y + cell.y});
                if (std::all_of(place.begin(), place.end(), [&](const Cell& c) {
                        return std::binary_search(sortedArea.begin(), sortedArea.end(), c);
                    }))
                    places.push_back(place);
            }
    return places;
}

// The room's shapes but the ones named, as they lie at its start.
std::vector<Shape> shapesBut(const BoardCells& start, std::vector<int> left) {
    std::vector<Shape> shapes;
    for (int id = 1; id <= highestCellValue; ++id)
        if (std::find(left.begin(), left.end(), id) == left.end() && !cellsOf(start, id).empty())
            shapes.push_back(cellsOf(start, id));
    return shapes;
}

// The area less some places, or nothing when two of them overlap.
std::optional<Shape> areaLess(const Shape& sortedArea, const std::vector<Shape>& places) {
    Shape region = sortedArea;
    for (Shape place : places) {
        std::sort(place.begin(), place.end());
        Shape rest;
        std::set_difference(region.begin(), region.end(), place.begin(), place.end(),
                            std::back_inserter(rest));
        if (rest.size() + place.size() != region.size()) return std::nullopt;
        region = rest;
    }
    return region;
}

// The book holds one covering of each class of the room's coverings, and reads back as written.
TEST(HintBook, ReadsBackTheCoveringsItWasWrittenWith) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    RoomFits fits = findRoomFits(start, bookRoom);
    EXPECT_EQ(fits.size(), solveCover(areaOf(start, bookRoom), shapesBut(start, {}),
                                      CoverMode::CountUpToSymmetry)
                               .solutions);
    EXPECT_GT(fits.symmetries(), 1);
    std::string error;
    auto read = parseHintBook(hintBookBytes(fits, start, bookRoom), start, bookRoom, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), fits.size());
    for (size_t i = 0; i < fits.size(); ++i)
        EXPECT_TRUE(byShape(read->covering(i)) == byShape(fits.covering(i))) << "covering " << i;
    EXPECT_EQ(read->placeCount(), fits.placeCount());
}

// Where the parts of a book are: its tables after the first line and the digest; in them the
// counts, the shapes, the places (16 bytes each) and the columns.
constexpr size_t tablesAt = 30, placesAt = tablesAt + 24;

uint32_t load32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

std::string put32(std::string bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes[at + i] = char(value & 255);
    return bytes;
}

size_t columnsAt(const std::string& book) {
    return placesAt + 16 * size_t(load32(book, tablesAt + 4));
}

TEST(HintBook, ABookOfAnotherRoomOrWhosePlacesDoNotFitItIsRefused) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    const std::string good = hintBookBytes(findRoomFits(start, bookRoom), start, bookRoom);
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> change;
        const char* error; // what it begins with
    };
    const std::vector<Damage> damages = {
        {"empty", [](std::string) { return std::string(); }, "not the hint book of this room"},
        {"the text book of before",
         [](std::string) { return std::string("pentacove hint book 3 0123456789abcdef\n"); },
         "not the hint book of this room"},
        {"another room's digest",
         [](std::string b) { return b.replace(22, 1, 1, char(b[22] ^ 1)); },
         "not the hint book of this room"},
        {"cut before its tables", [](std::string b) { return b.substr(0, tablesAt + 10); },
         "it ends before its tables"},
        {"a byte short", [](std::string b) { return b.substr(0, b.size() - 1); },
         "its size is not what its"},
        {"a byte more", [](std::string b) { return b + '\0'; }, "its size is not what its"},
        {"more coverings than its columns hold",
         [](std::string b) { return put32(b, tablesAt, load32(b, tablesAt) + 1); },
         "its size is not what its"},
        {"more coverings than a book holds",
         [](std::string b) { return put32(b, tablesAt, 9999999); }, "it counts 9999999 coverings"},
        {"another shape",
         [](std::string b) { return b.replace(tablesAt + 9, 1, 1, char(b[tablesAt + 9] + 1)); },
         "its shapes are not the room's"},
        {"two places out of order",
         [](std::string b) {
             std::string first = b.substr(placesAt, 16);
             return b.replace(placesAt, 16, b.substr(placesAt + 16, 16))
                 .replace(placesAt + 16, 16, first);
         },
         "place 1 is out of order or of no shape"},
        {"a place of no shape",
         [](std::string b) { return b.replace(placesAt + 12, 1, 1, '\x40'); },
         "place 0 is out of order or of no shape"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string error;
        auto read = parseHintBook(damage.change(good), start, bookRoom, error);
        EXPECT_FALSE(read);
        EXPECT_EQ(error.rfind(damage.error, 0), 0u) << error;
    }
}

// A covering that is none is never given as an answer, though the book reads: each covering,
// and each place it uses, is proven before it is used. Covering 0 is damaged: its first shape
// on another covering's place (so that it overlaps one of its own), or that shape's place
// moved a cell (no longer of the shape's form).
TEST(HintBook, ACoveringThatIsNoneIsNeverUsed) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    RoomFits fits = findRoomFits(start, bookRoom);
    const std::string good = hintBookBytes(fits, start, bookRoom);
    const size_t column = columnsAt(good);
    size_t other = 1;
    while (other < fits.size() && good[column + other] == good[column])
        ++other;
    ASSERT_LT(other, fits.size());
    // The entry of covering 0's first place: the places of slot 0 in the table's order.
    size_t entry = 0;
    for (int seen = -1; seen < uint8_t(good[column]); ++entry)
        if (good[placesAt + 16 * entry + 12] == 0) ++seen;
    --entry;
    const struct {
        const char* name;
        std::function<std::string(std::string)> change;
    } damages[] = {
        {"on another covering's place",
         [&](std::string b) { return b.replace(column, 1, 1, good[column + other]); }},
        {"its place a cell moved",
         [&](std::string b) {
             size_t at = placesAt + 16 * entry;
             return b.replace(at, 1, 1, char(b[at] + 1));
         }},
    };
    Shape area = areaOf(start, bookRoom);
    std::sort(area.begin(), area.end());
    auto exact = [&](const RoomCovering& covering) {
        std::optional<Shape> rest = areaLess(area, covering.pieces);
        return rest && rest->empty();
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string error;
        auto read = parseHintBook(damage.change(good), start, bookRoom, error);
        ASSERT_TRUE(read) << error;
        ASSERT_FALSE(exact(read->covering(0)));
        std::optional<RoomCovering> first = read->coveringWith({});
        ASSERT_TRUE(first);
        EXPECT_TRUE(exact(*first));
        for (const Shape& place : fits.covering(0).pieces) {
            std::optional<RoomCovering> found = read->coveringWith({place});
            if (found) {
                EXPECT_TRUE(exact(*found));
            }
        }
    }
}

// Every place of every shape in the area: the book has a covering with the shape there
// exactly when the solver finds one; and so for every two places of two shapes, the
// covering it gives holding both. The places are listed here on their own, so that a
// covering the book's maker misses shows too.
TEST(HintBook, TheBookHasACoveringWhereverTheSolverFindsOne) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    RoomFits fits = findRoomFits(start, bookRoom);
    Shape area = areaOf(start, bookRoom);
    std::sort(area.begin(), area.end());
    int missing = 0;
    for (int id = 1; id <= highestCellValue; ++id) {
        if (cellsOf(start, id).empty()) continue;
        for (const Shape& place : placesOf(cellsOf(start, id), area)) {
            bool covered =
                solveCover(*areaLess(area, {place}), shapesBut(start, {id}), CoverMode::FirstOnly)
                    .solutions > 0;
            EXPECT_EQ(fits.coveringWith({place}).has_value(), covered) << "shape " << id;
            missing += !covered;
        }
    }
    EXPECT_GT(missing, 0) << "every place is in some covering: the test shows nothing";
    int pairs = 0, pairsCovered = 0;
    for (const Shape& first : placesOf(cellsOf(start, 1), area))
        for (const Shape& second : placesOf(cellsOf(start, 2), area)) {
            std::optional<Shape> region = areaLess(area, {first, second});
            if (!region) continue;
            bool covered =
                solveCover(*region, shapesBut(start, {1, 2}), CoverMode::FirstOnly).solutions > 0;
            std::optional<RoomCovering> found = fits.coveringWith({first, second});
            ASSERT_EQ(found.has_value(), covered) << "pair " << pairs;
            ++pairs;
            if (!found) continue;
            ++pairsCovered;
            std::vector<Shape> pieces = found->pieces;
            for (Shape& piece : pieces)
                std::sort(piece.begin(), piece.end());
            Shape one = first, two = second;
            std::sort(one.begin(), one.end());
            std::sort(two.begin(), two.end());
            EXPECT_NE(std::find(pieces.begin(), pieces.end(), one), pieces.end());
            EXPECT_NE(std::find(pieces.begin(), pieces.end(), two), pieces.end());
            EXPECT_TRUE(areaLess(area, pieces) && areaLess(area, pieces)->empty());
        }
    EXPECT_GT(pairsCovered, 0);
    EXPECT_GT(pairs, pairsCovered);
}

// The book's digest covers what its answers depend on: the room's shapes and frame, its area
// as the game finds it (which also depends on the room: 17 and 32 have fixed areas) and the
// symmetries its coverings are mapped by. A book made when any of them was otherwise is refused.
TEST(HintBook, TheDigestCoversTheAreaAndItsSymmetries) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    Shape area = areaOf(start, bookRoom);
    std::sort(area.begin(), area.end());
    const auto symmetries = regionSymmetries(area);
    ASSERT_GT(symmetries.size(), 1u);
    const uint64_t digest = hintBookDigest(start, bookRoom, area, symmetries);
    EXPECT_EQ(roomDigest(start, bookRoom), digest);
    Shape lessArea(area.begin() + 1, area.end());
    const struct {
        const char* name;
        uint64_t other;
    } cases[] = {
        {"another room number", hintBookDigest(start, bookRoom + 1, area, symmetries)},
        {"an area a cell short", hintBookDigest(start, bookRoom, lessArea, symmetries)},
        {"the identity alone", hintBookDigest(start, bookRoom, area, {symmetries.front()})},
        {"the symmetries in another order",
         hintBookDigest(start, bookRoom, area, {symmetries.rbegin(), symmetries.rend()})},
    };
    for (auto c : cases)
        EXPECT_NE(c.other, digest) << c.name;
}

// A book is outside input: read only as a regular file (a FIFO or a device in its place
// neither blocks nor fills memory) no larger than a book of the room can be, and its counts
// checked against its size before its tables are used. Each is refused with why.
TEST(HintBook, OnlyARegularFileOfABooksSizeIsRead) {
    namespace fs = std::filesystem;
    BoardCells start;
    readRoomLevel(bookRoom, start);
    const std::string good = hintBookBytes(findRoomFits(start, bookRoom), start, bookRoom);
    char pattern[] = "/tmp/pentacove-books-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    std::ofstream(dir / "good") << good;
    mkfifo((dir / "fifo").c_str(), 0600);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink("good", dir / "link");
    // Past the bound by its size alone (a sparse file: nothing is written).
    std::ofstream(dir / "huge") << good;
    fs::resize_file(dir / "huge", 64u << 20);
    // Its counts more than a book holds, or than its size.
    std::ofstream(dir / "many") << put32(good, tablesAt, 9999999);
    std::ofstream(dir / "longer") << good + std::string(40, 'a');
    const struct {
        const char* name;
        const char* error; // nullptr: read
    } cases[] = {
        {"good", nullptr},
        {"link", nullptr},
        {"fifo", "missing, or not a regular file"},
        {"zero", "missing, or not a regular file"},
        {"missing", "missing, or not a regular file"},
        {"huge", "larger than a book of this room can be"},
        {"many", "it counts 9999999 coverings"},
        {"longer", "its size is not what its"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto read = readHintBookFile((dir / c.name).string(), bookRoom, start, error);
        EXPECT_EQ(read != nullptr, c.error == nullptr);
        if (c.error) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    fs::remove_all(dir);
}
} // namespace
