// Hint books: what the content build writes reads back as the same coverings; a book of
// another room or with a line that is no covering is refused; every place a room's book says
// no covering uses has none, and the book changes no answer of the hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PuzzleBoardPicture.h"
#include "puzzle/HintBook.h"
#include "puzzle/HintSearch.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"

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

TEST(HintBook, ReadsBackTheCoveringsItWasWrittenWith) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    RoomFits fits = findRoomFits(start, bookRoom);
    ASSERT_GT(fits.coverings().size(), 1u);
    std::string error;
    auto read = parseHintBook(hintBookText(fits, start, bookRoom), start, bookRoom, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->coverings().size(), fits.coverings().size());
    for (size_t i = 0; i < fits.coverings().size(); ++i)
        EXPECT_TRUE(byShape(read->coverings()[i]) == byShape(fits.coverings()[i]))
            << "covering " << i;
    EXPECT_EQ(read->placeCount(), fits.placeCount());
}

TEST(HintBook, ABookOfAnotherRoomOrWithALineThatIsNoCoveringIsRefused) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    const std::string good = hintBookText(findRoomFits(start, bookRoom), start, bookRoom);
    size_t second = good.find('\n') + 1, third = good.find('\n', second) + 1;
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> change;
        const char* error;
    };
    const std::vector<Damage> damages = {
        {"empty", [](std::string) { return std::string(); }, "not the hint book of this room"},
        {"another room's digest",
         [](std::string t) { return t.replace(22, 1, t[22] == '0' ? "1" : "0"); },
         "not the hint book of this room"},
        {"a line a cell short", [&](std::string t) { return t.erase(third - 2, 1); },
         "line 2 is not a covering of the room"},
        {"a letter of no shape", [&](std::string t) { return t.replace(second, 1, "z"); },
         "line 2 is not a covering of the room"},
        {"two shapes trade a cell",
         [&](std::string t) {
             size_t other = t.find_first_not_of(t[second], second);
             std::swap(t[second], t[other]);
             return t;
         },
         "line 2 is not a covering of the room"},
        {"cut after a covering", [&](std::string t) { return t.substr(0, third); },
         "line 3: the book does not end as written"},
        {"a line after its end", [](std::string t) { return t + "abc\n"; }, nullptr},
        {"another count at its end",
         [](std::string t) { return t.replace(t.rfind("end ") + 4, 1, "9"); }, nullptr},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string error;
        auto read = parseHintBook(damage.change(good), start, bookRoom, error);
        EXPECT_FALSE(read);
        if (damage.error) {
            EXPECT_EQ(error, damage.error);
        }
    }
}

// Every place of every shape in the area: those the book does not have are places where no
// covering of the room puts the shape (asked of the solver one by one). The places are listed
// here on their own, so that a place the book's maker never looks at shows too.
TEST(HintBook, APlaceTheBookDoesNotHaveIsInNoCovering) {
    BoardCells start;
    readRoomLevel(bookRoom, start);
    RoomFits fits = findRoomFits(start, bookRoom);
    Shape area = areaOf(start, bookRoom);
    std::sort(area.begin(), area.end());
    int missing = 0;
    for (int id = 1; id <= highestCellValue; ++id) {
        Shape shape = cellsOf(start, id);
        if (shape.empty()) continue;
        std::vector<Shape> others;
        for (int other = 1; other <= highestCellValue; ++other)
            if (other != id && !cellsOf(start, other).empty())
                others.push_back(cellsOf(start, other));
        Shape form = canonicalShape(shape);
        for (const Shape& turned : shapeOrientations(form))
            for (int y = 0; y < boardRows; ++y)
                for (int x = 0; x < boardColumns; ++x) {
                    Shape place;
                    for (const Cell& cell : turned)
                        place.push_back(Cell{x + cell.x, y + cell.y});
                    if (!std::all_of(place.begin(), place.end(), [&](const Cell& c) {
                            return std::binary_search(area.begin(), area.end(), c);
                        }))
                        continue;
                    Shape region;
                    std::set_difference(area.begin(), area.end(), place.begin(), place.end(),
                                        std::back_inserter(region));
                    bool covered = solveCover(region, others, CoverMode::FirstOnly).solutions > 0;
                    EXPECT_EQ(fits.fits(form, place), covered)
                        << "shape " << id << " at " << x << "," << y;
                    missing += !covered;
                }
    }
    EXPECT_GT(missing, 0) << "every place is in some covering: the test shows nothing";
}

} // namespace
