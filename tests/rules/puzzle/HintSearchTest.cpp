// Solver hints: followed hint by hint they solve every room; on boards with no way on they
// name a shape whose lifting opens one again (checked with the solver itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "PuzzleBoardPicture.h"
#include "puzzle/HintBook.h"
#include "puzzle/HintSearch.h"
#include "puzzle/ShapeMoves.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"

namespace {

void loadRoom(int room, BoardCells& board) {
    char path[256];
    std::snprintf(path, sizeof path, "%s/content/levels/room%02d.txt", SOURCE_DIR, room);
    std::ifstream in(path);
    std::vector<std::string> lines, rows;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    clearBoard(board);
    ASSERT_EQ(readBoardMap(lines, board, rows), "") << path;
}

// The player's hand, without the screen: lifts the shape and puts it down on `cells`.
void moveShape(BoardCells& board, PlayMemory& memory, const ShapePlace& place) {
    BoardCells before;
    std::memcpy(before, board, sizeof before);
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[boardLayer][x][y] == place.shape) liftShape(board, x, y);
    notePickUpOrDrop(memory, before, board);
    std::memcpy(before, board, sizeof before);
    std::memset(board[heldLayer], 0, sizeof board[heldLayer]);
    for (const GridCell& cell : place.cells)
        board[boardLayer][cell.column][cell.row] = place.shape;
    notePickUpOrDrop(memory, before, board);
}

// The solver's own answer: can the area be finished once `lifted` leaves it?
bool solvableAfterLifting(const BoardCells& board, int room, int lifted) {
    Shape region;
    std::vector<Shape> pieces(1);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            int value = board[boardLayer][x][y];
            bool area = isAreaCell(board, room, x, y);
            if (area && (value == 0 || value == lifted)) region.push_back(Cell{x, y});
            if (value == lifted) pieces[0].push_back(Cell{x, y});
        }
    for (int id = 1; id <= highestCellValue; ++id) {
        if (id == lifted) continue;
        Shape cells;
        bool inArea = false;
        for (int y = 0; y < boardRows; ++y)
            for (int x = 0; x < boardColumns; ++x)
                if (board[boardLayer][x][y] == id) {
                    cells.push_back(Cell{x, y});
                    inArea = inArea || isAreaCell(board, room, x, y);
                }
        if (!cells.empty() && !inArea) pieces.push_back(cells);
    }
    return solveCover(region, pieces, CoverMode::FirstOnly).solutions > 0;
}

// With its hint book (as the content build wrote it into the run directory) and without.
TEST(HintSearch, FollowingTheHintsSolvesEveryRoom) {
    for (int room = 1; room <= 36; ++room)
        for (bool withBook : {false, true}) {
            SCOPED_TRACE("room " + std::to_string(room) + (withBook ? ", with its book" : ""));
            BoardCells board;
            if (withBook)
                readRoomLevel(room, board);
            else
                loadRoom(room, board);
            HintPlan plan;
            std::string error;
            if (withBook) plan.roomFits = readHintBook(room, board, error);
            ASSERT_TRUE(plan.roomFits || !withBook) << error;
            PlayMemory memory;
            int moves = 0;
            for (Hint hint = nextHint(plan, board, room, memory); hint.kind != HintKind::Solved;
                 hint = nextHint(plan, board, room, memory)) {
                ASSERT_EQ(hint.kind, HintKind::Place);
                ASSERT_LE(++moves, highestCellValue);
                moveShape(board, memory, hint.place);
            }
            EXPECT_TRUE(isPuzzleSolved(board, room));
        }
}

TEST(HintSearch, AskingAgainShowsTheNextShapeOfTheSameCovering) {
    BoardCells board;
    loadRoom(12, board);
    HintPlan plan;
    PlayMemory memory;
    Hint first = nextHint(plan, board, 12, memory);
    std::vector<ShapePlace> covering = plan.covering;
    Hint second = nextHint(plan, board, 12, memory);
    EXPECT_NE(first.place.shape, second.place.shape);
    EXPECT_EQ(plan.covering.size(), covering.size());
    moveShape(board, memory, first.place); // following the plan keeps it
    Hint third = nextHint(plan, board, 12, memory);
    EXPECT_EQ(plan.covering.size(), covering.size());
    EXPECT_NE(third.place.shape, first.place.shape);
}

// Boards with no way on. Shapes 1..3 are put down in the area in `dropOrder`; the others
// lie outside.
struct StuckCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> dropOrder;
    int named; // the shape the hint must name
};

// A strip of seven cells filled by two dominoes (1 and 2) and a straight three (4).
const std::vector<StuckCase> stuckCases = {
    {"the shape just put down leaves two straight holes for two corners",
     {"....................", ".#####....1.........", ".#:3:#....11...2....",
      ".#:3:#.........22...", ".#:3:#..............", ".#####.............."},
     {3},
     3},
    {"the last shape fits, the one before it does not",
     {"..........444.......", ".#########..........", ".#:1122::#..........",
      ".#########.........."},
     {1, 2},
     1},
};

TEST(HintSearch, WithNoWayOnTheHintNamesAShapeWhoseLiftingOpensOne) {
    for (const StuckCase& stuck : stuckCases) {
        SCOPED_TRACE(stuck.name);
        BoardCells board;
        clearBoard(board);
        paintLayer(board, boardLayer, stuck.rows);
        ASSERT_FALSE(solvableAfterLifting(board, 0, 0));
        HintPlan plan;
        PlayMemory memory;
        memory.dropOrder = stuck.dropOrder;
        Hint hint = nextHint(plan, board, 0, memory);
        ASSERT_EQ(hint.kind, HintKind::Lift);
        EXPECT_EQ(hint.place.shape, stuck.named);
        EXPECT_TRUE(solvableAfterLifting(board, 0, hint.place.shape));
    }
}

// Asks for hints on a fresh plan and lifts each shape named out of the area, until a hint
// places a shape: at most the two dominoes.
void liftNamedShapesInTurn(BoardCells& board, std::shared_ptr<const RoomFits> book) {
    PlayMemory memory;
    memory.dropOrder = {1, 2};
    for (int lifts = 0;; ++lifts) {
        ASSERT_LE(lifts, 2);
        HintPlan plan = startingPlan(board, 0, book);
        Hint hint = nextHint(plan, board, 0, memory);
        if (hint.kind == HintKind::Place) break;
        ASSERT_EQ(hint.kind, HintKind::Lift);
        ASSERT_GT(hint.place.shape, 0);
        std::vector<GridCell> outside = {{12 + lifts * 3, 8}, {13 + lifts * 3, 8}};
        moveShape(board, memory, ShapePlace{hint.place.shape, outside});
    }
}

// Neither domino alone is in the way: each hint names one the solver's covering moves, and
// lifting the named shapes one after the other opens a way; with the room's book too, as the
// first question of a visit (the whole room's covering then comes from the book).
TEST(HintSearch, WhenNoOneShapeWillDoLiftingTheNamedShapesInTurnOpensAWay) {
    for (bool withBook : {false, true}) {
        SCOPED_TRACE(withBook ? "with the room's book" : "searched");
        BoardCells board;
        clearBoard(board);
        paintLayer(board, boardLayer,
                   {"..........444.......", ".#########..........", ".#:11:22:#..........",
                    ".#########.........."});
        ASSERT_FALSE(solvableAfterLifting(board, 0, 1));
        ASSERT_FALSE(solvableAfterLifting(board, 0, 2));
        auto book = std::make_shared<const RoomFits>(findRoomFits(board, 0));
        liftNamedShapesInTurn(board, withBook ? book : nullptr);
    }
}

// The whole room's covering depends on the room alone: found by the first question that needs
// it and kept with the plan, it answers later questions without a search of its own.
TEST(HintSearch, TheRoomsOwnCoveringIsFoundOnceAndKept) {
    BoardCells start, stuck;
    clearBoard(start);
    paintLayer(start, boardLayer,
               {"..........444..11.22", ".#########..........", ".#:::::::#..........",
                ".#########.........."});
    clearBoard(stuck);
    paintLayer(stuck, boardLayer,
               {"..........444.......", ".#########..........", ".#:11:22:#..........",
                ".#########.........."});
    HintPlan plan;
    ASSERT_EQ(nextHint(plan, start, 0, PlayMemory{}).kind, HintKind::Place);
    ASSERT_EQ(plan.roomCovering.size(), 3u);
    PlayMemory memory;
    memory.dropOrder = {1, 2};
    HintPlan fresh, kept;
    kept.roomCovering = plan.roomCovering;
    Hint searched = nextHint(fresh, stuck, 0, memory), known = nextHint(kept, stuck, 0, memory);
    EXPECT_EQ(fresh.roomCovering.size(), 3u);
    ASSERT_EQ(known.kind, HintKind::Lift);
    EXPECT_EQ(known.place.shape, searched.place.shape);
    EXPECT_LT(known.searchNodes, searched.searchNodes);
}

TEST(HintSearch, WhileCarryingTheShapeCountsAsBackWhereItWasPickedUp) {
    BoardCells board;
    clearBoard(board);
    paintLayer(board, boardLayer, stuckCases[0].rows);
    HintPlan plan;
    PlayMemory memory;
    BoardCells before;
    std::memcpy(before, board, sizeof before);
    ASSERT_TRUE(liftShape(board, 3, 2));
    notePickUpOrDrop(memory, before, board);
    moveHeldShape(board, MoveDirection::Right);
    Hint hint = nextHint(plan, board, 0, memory);
    ASSERT_EQ(hint.kind, HintKind::Lift);
    EXPECT_EQ(hint.place.shape, 3);
    ASSERT_EQ(hint.place.cells.size(), 3u);
    EXPECT_EQ(hint.place.cells[0].column, 3); // where it lay, not where it is carried
    // Put down outside the area, the room has a way on again.
    std::memcpy(before, board, sizeof before);
    for (int i = 0; i < 8; ++i)
        moveHeldShape(board, MoveDirection::Right);
    ASSERT_FALSE(heldShapeOverlaps(board));
    putDownHeldShape(board);
    notePickUpOrDrop(memory, before, board);
    EXPECT_EQ(memory.dropOrder, std::vector<int>{3});
    EXPECT_EQ(nextHint(plan, board, 0, memory).kind, HintKind::Place);
}
} // namespace

namespace {
// A question answers the same, after the same nodes, however its search is sliced: a frame's
// budget, one node at a time, or all at once.
TEST(HintQuestion, SlicesOfAnySizeGiveTheSameAnswerAfterTheSameNodes) {
    struct Board {
        const char* name;
        BoardCells cells;
        int room;
        PlayMemory memory;
    };
    std::vector<Board> boards(2);
    boards[0].name = "room 36 as it starts";
    loadRoom(36, boards[0].cells);
    boards[0].room = 36;
    boards[1].name = "no way on";
    clearBoard(boards[1].cells);
    paintLayer(boards[1].cells, boardLayer, stuckCases[1].rows);
    boards[1].memory.dropOrder = stuckCases[1].dropOrder;
    for (const Board& board : boards) {
        HintPlan plan;
        Hint whole = nextHint(plan, board.cells, board.room, board.memory);
        for (uint64_t slice : {uint64_t(1), uint64_t(5), hintNodesPerFrame}) {
            SCOPED_TRACE(std::string(board.name) + ", slices of " + std::to_string(slice));
            HintQuestion question(HintPlan{}, board.cells, board.room, board.memory);
            while (!question.step(slice)) {
            }
            EXPECT_EQ(question.hint().kind, whole.kind);
            EXPECT_EQ(question.hint().place.shape, whole.place.shape);
            EXPECT_EQ(question.hint().searchNodes, whole.searchNodes);
            EXPECT_EQ(question.plan().covering.size(), plan.covering.size());
        }
    }
}

} // namespace

namespace {
Shape asShapeCells(const std::vector<GridCell>& cells) {
    Shape shape;
    for (const GridCell& cell : cells)
        shape.push_back(Cell{cell.column, cell.row});
    return shape;
}

bool sameCells(std::vector<GridCell> a, std::vector<GridCell> b) {
    auto key = [](const GridCell& cell) { return cell.row * boardColumns + cell.column; };
    auto before = [&](const GridCell& p, const GridCell& q) { return key(p) < key(q); };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const GridCell& p, const GridCell& q) { return key(p) == key(q); });
}

// The first place, line by line, where the shape fits inside the area in its own orientation.
// The room as the run directory has it, and its hint book (none, said, when it is refused).
std::shared_ptr<const RoomFits> readRoomAndBook(int room, BoardCells& start) {
    readRoomLevel(room, start);
    std::string error;
    std::shared_ptr<const RoomFits> book = readHintBook(room, start, error);
    EXPECT_TRUE(book) << "room " << room << ": " << error;
    return book;
}

ShapePlace firstPlaceInArea(const BoardCells& board, int room, int id) {
    std::vector<GridCell> cells;
    int minX = boardColumns, minY = boardRows;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[boardLayer][x][y] == id) {
                cells.push_back(GridCell{x, y});
                minX = std::min(minX, x), minY = std::min(minY, y);
            }
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            ShapePlace place{id, {}};
            for (const GridCell& cell : cells) {
                int cx = x + cell.column - minX, cy = y + cell.row - minY;
                if (!isInsideGrid(cx, cy) || board[boardLayer][cx][cy] != 0 ||
                    !isAreaCell(board, room, cx, cy))
                    break;
                place.cells.push_back(GridCell{cx, cy});
            }
            if (place.cells.size() == cells.size()) return place;
        }
    return ShapePlace{};
}

// What the visit's table of dead ends learns from one question only spares the next work: the
// answers are those of questions asked each with a table of its own, after fewer nodes.
TEST(HintQuestion, TheVisitsTableOfDeadEndsChangesNoAnswer) {
    const int room = 20;
    BoardCells start;
    loadRoom(room, start);
    HintPlan visit;
    nextHint(visit, start, room, PlayMemory{});
    ASSERT_TRUE(visit.roomDeadEnds);
    uint64_t keptNodes = 0, ownNodes = 0;
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE("shape " + std::to_string(id) + " put down first in the area");
        BoardCells board;
        std::memcpy(board, start, sizeof board);
        PlayMemory memory;
        ShapePlace place = firstPlaceInArea(board, room, id);
        ASSERT_FALSE(place.cells.empty());
        moveShape(board, memory, place);
        HintPlan own = visit;
        own.roomDeadEnds = nullptr;
        HintPlan kept = visit;
        Hint alone = nextHint(own, board, room, memory);
        Hint shared = nextHint(kept, board, room, memory);
        EXPECT_EQ(shared.kind, alone.kind);
        EXPECT_EQ(shared.place.shape, alone.place.shape);
        EXPECT_TRUE(sameCells(shared.place.cells, alone.place.cells));
        EXPECT_EQ(kept.roomDeadEnds, visit.roomDeadEnds);
        keptNodes += shared.searchNodes;
        ownNodes += alone.searchNodes;
    }
    EXPECT_LT(keptNodes, ownNodes);
}
} // namespace

namespace {
// The room's hint book names the same shape to lift as the search alone, places a shape only
// where a covering puts it, and spares the search most of its nodes.
TEST(HintQuestion, TheRoomsBookChangesNoLiftAndSparesNodes) {
    const int room = 20;
    BoardCells start;
    std::shared_ptr<const RoomFits> book = readRoomAndBook(room, start);
    ASSERT_TRUE(book);
    uint64_t searchedNodes = 0, readNodes = 0;
    int lifts = 0;
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE("shape " + std::to_string(id) + " put down first in the area");
        BoardCells board;
        std::memcpy(board, start, sizeof board);
        PlayMemory memory;
        moveShape(board, memory, firstPlaceInArea(board, room, id));
        HintPlan alone, withBook;
        withBook.roomFits = book;
        Hint searched = nextHint(alone, board, room, memory);
        Hint read = nextHint(withBook, board, room, memory);
        ASSERT_EQ(read.kind, searched.kind);
        if (read.kind == HintKind::Lift) {
            EXPECT_EQ(read.place.shape, searched.place.shape);
            ++lifts;
        } else {
            EXPECT_TRUE(book->coveringWith({asShapeCells(read.place.cells)}));
        }
        searchedNodes += searched.searchNodes;
        readNodes += read.searchNodes;
    }
    EXPECT_GT(lifts, 0);
    EXPECT_LT(readNodes * 2, searchedNodes);
}
} // namespace

namespace {
// The hardest board found in room 36 (the 8x8 with the square): the T, the long five and the
// square put down. With the T lifted, 2 of the room's 129,168 coverings hold the other two
// where they lie: the search alone needs frames to find one, the book answers in the press's
// own frame, naming the same shape.
TEST(HintQuestion, TheBookAnswersTheRoomsHardestBoardInOneFrame) {
    const int room = 36;
    BoardCells board;
    std::shared_ptr<const RoomFits> book = readRoomAndBook(room, board);
    ASSERT_TRUE(book);
    PlayMemory memory;
    moveShape(board, memory, ShapePlace{2, {{8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}}});
    moveShape(board, memory, ShapePlace{13, {{6, 10}, {7, 10}, {6, 11}, {7, 11}}});
    moveShape(board, memory, ShapePlace{6, {{8, 4}, {9, 4}, {10, 4}, {9, 5}, {9, 6}}});
    HintPlan searched = startingPlan(board, room, nullptr), read = startingPlan(board, room, book);
    Hint alone = nextHint(searched, board, room, memory);
    Hint looked = nextHint(read, board, room, memory);
    ASSERT_GT(alone.searchNodes, 3 * hintNodesPerFrame) << "the board is no longer hard";
    EXPECT_EQ(alone.kind, HintKind::Lift);
    EXPECT_EQ(alone.place.shape, 6);
    EXPECT_EQ(looked.kind, HintKind::Lift);
    EXPECT_EQ(looked.place.shape, 6);
    EXPECT_LE(looked.searchNodes, hintNodesPerFrame);
}
} // namespace

namespace {
// A room with no covering (room 1 with a block of its first shape gone), whose book holds no
// covering as its maker writes it ("end 0"): a hint is the search's answer for such a room, on
// the room as entered and with a shape put down in the area.
TEST(HintQuestion, ABookWithNoCoveringAnswersAsTheSearchDoes) {
    const int room = 1;
    BoardCells start;
    readRoomLevel(room, start);
    bool cut = false;
    for (int x = 0; x < boardColumns && !cut; ++x)
        for (int y = 0; y < boardRows && !cut; ++y)
            if (start[boardLayer][x][y] == 1) start[boardLayer][x][y] = 0, cut = true;
    RoomFits none = findRoomFits(start, room);
    ASSERT_EQ(none.size(), 0u);
    std::string error;
    std::shared_ptr<const RoomFits> book =
        parseHintBook(hintBookBytes(none, start, room), start, room, error);
    ASSERT_TRUE(book) << error;
    for (int putDown : {0, 2}) {
        SCOPED_TRACE("shape put down first: " + std::to_string(putDown));
        BoardCells board;
        std::memcpy(board, start, sizeof board);
        PlayMemory memory;
        if (putDown) moveShape(board, memory, firstPlaceInArea(board, room, putDown));
        HintPlan alone = startingPlan(board, room, nullptr), read = startingPlan(board, room, book);
        Hint searched = nextHint(alone, board, room, memory);
        Hint looked = nextHint(read, board, room, memory);
        EXPECT_EQ(looked.kind, searched.kind);
        EXPECT_EQ(looked.place.shape, searched.place.shape);
    }
}
} // namespace
