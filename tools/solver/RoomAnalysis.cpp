// Validates a room layout against the game's rules and proves it solvable with the solver.
#include "RoomAnalysis.h"

#include <cstring>
#include <map>
#include <set>

#include "puzzle/RoomProof.h"
#include "puzzle/SolvedTest.h"

namespace {

std::string cellName(Cell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// The map groups cells by board value, so the shapes come out in ascending id wherever they lie,
// each with its cells row by row. Two shapes sharing an id merge into one entry here; checkShapes
// finds that by counting the entry's parts.
std::vector<RoomShape> collectShapes(const BoardCells& board) {
    std::map<int, Shape> byId;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (board[boardLayer][x][y] > 0) byId[board[boardLayer][x][y]].push_back(Cell{x, y});
    std::vector<RoomShape> shapes;
    for (const auto& [id, cells] : byId)
        shapes.push_back(RoomShape{id, cells});
    return shapes;
}

// Takes problems both from the reading and from the board as it stands, so a cell reported by the
// one and still out of range on the other is listed twice.
void checkValues(const BoardCells& board, const LevelReadResult& reading, RoomAnalysis& room) {
    if (reading.valuesRead != levelFileValues)
        room.problems.push_back("read " + std::to_string(reading.valuesRead) + " of " +
                                std::to_string(levelFileValues) + " values");
    for (const auto& [x, y] : reading.outOfRangeCells)
        room.problems.push_back("value outside -7..13 at " + cellName(Cell{x, y}));
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[boardLayer][x][y] < lowestCellValue ||
                board[boardLayer][x][y] > highestCellValue)
                room.problems.push_back("value outside -7..13 at " + cellName(Cell{x, y}));
}

void checkShapes(const BoardCells& board, RoomAnalysis& room) {
    int blocks = 0;
    for (const RoomShape& shape : room.shapes) {
        blocks += int(shape.cells.size());
        int parts = pieceCount(shape.cells);
        if (parts > 1)
            room.problems.push_back("id " + std::to_string(shape.id) + " is in " +
                                    std::to_string(parts) +
                                    " separate parts: two shapes share it, or a shape is broken");
        for (const Cell& cell : shape.cells)
            if (isAreaCell(board, room.roomNumber, cell.x, cell.y)) {
                room.problems.push_back("shape " + std::to_string(shape.id) +
                                        " starts inside the area at " + cellName(cell));
                // One line per shape is enough: with three cells inside the area, only the first
                // in row order is named.
                break;
            }
    }
    if (room.area.empty()) room.problems.push_back("the frame encloses no cell");
    // A covering lays every shape once and fills each cell once, so the totals must agree: 40 area
    // cells against 39 blocks rule one out without a search.
    if (blocks != int(room.area.size()))
        room.problems.push_back("the area has " + std::to_string(room.area.size()) +
                                " cells, the shapes " + std::to_string(blocks) + " blocks");
}

void solveRoom(const BoardCells& board, RoomAnalysis& room, const AnalysisBudget& budget) {
    // Kept in step: ids[i] is the board value of pieces[i], which the solved test needs besides
    // the covering.
    std::vector<Shape> pieces;
    std::vector<int> ids;
    for (const RoomShape& shape : room.shapes) {
        pieces.push_back(shape.cells);
        ids.push_back(shape.id);
    }
    CoverResult found = solveCover(room.area, pieces, CoverMode::FirstOnly, budget.findNodes);
    // No solution proves something only when the search ran to its end; cut short by findNodes
    // with none found, the room stays undecided, not unsolvable.
    room.decided = found.complete || found.solutions > 0;
    room.solvable = found.solutions > 0;
    if (!room.decided)
        room.problems.push_back("no covering found within the search budget");
    else if (!room.solvable)
        room.problems.push_back("unsolvable: no covering of the area by the shapes");
    else if (!coveringPassesSolvedTest(board, room.roomNumber, ids, found.firstSolution))
        room.problems.push_back("a covering of the area does not pass the solved test");
    // Depends on solvable alone, so coverings are counted even when the one found failed the
    // solved test.
    if (room.solvable)
        room.count = solveCover(room.area, pieces, CoverMode::CountUpToSymmetry, budget.countNodes);
}

} // namespace

// Gathers shapes and area first, since the checks and the solver read them from the room. Problems
// add up across both checks, so one call reports them all.
RoomAnalysis analyzeRoom(const BoardCells& board, const LevelReadResult& reading, int roomNumber,
                         const AnalysisBudget& budget) {
    RoomAnalysis room;
    room.roomNumber = roomNumber;
    room.shapes = collectShapes(board);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (isAreaCell(board, roomNumber, x, y)) room.area.push_back(Cell{x, y});
    checkValues(board, reading, room);
    checkShapes(board, room);
    // Any problem so far skips the search, leaving solvable and decided both false.
    if (room.problems.empty()) solveRoom(board, room, budget);
    return room;
}
