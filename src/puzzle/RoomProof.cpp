// Proving a pack room before it is offered: its area, its shapes, and a covering by the solver.
#include "puzzle/RoomProof.h"

#include <cstring>
#include <map>
#include <set>

#include "puzzle/RoomPack.h"
#include "puzzle/RoomPackLines.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"

using namespace packLines;

namespace {

// Checks a pack room in stages, cheapest first, and stops at the first one that refuses it.
// proveRoom compares the map's characters with the cells the game counts as area, gathers the
// shapes by id, checks their sizes, pieces and block total, and only then runs the solver. A
// covering the solver finds is laid on a copy of the board and must pass the game's solved test
// before the room becomes playable. Later stages lean on earlier ones, so the order matters.
constexpr char idChars[] = "123456789ABCD";

bool isArea(const PackRoom& room, int x, int y) {
    return isAreaCell(room.board, packAreaRoomNumber, x, y);
}

// The ':' cells are exactly the cells the game will want filled; no shape starts among them.
bool checkArea(PackRoom& room) {
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            char c = room.rows[y][x];
            bool area = isArea(room, x, y);
            std::string reason;
            if (c == ':' && !area)
                reason = "':' outside the frame: the game does not count this cell";
            else if (c == '.' && area)
                reason = "'.' inside the frame: the game wants this cell filled, write ':'";
            else if (c != ':' && c != '.' && c != '#' && area)
                reason = std::string("shape ") + c + " starts inside the frame";
            if (reason.empty()) continue;
            refuseRoom(room, room.noteLine + 1 + y, x + 1, reason);
            return false;
        }
    return true;
}

// Only positive cells are shape blocks; frame tiles are negative and are skipped. Walking row by
// row makes each shape's front() its topmost row's leftmost cell, which checkShapes reports as the
// shape's place.
std::map<int, Shape> shapesById(const PackRoom& room) {
    std::map<int, Shape> shapes;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (room.board[boardLayer][x][y] > 0)
                shapes[room.board[boardLayer][x][y]].push_back(Cell{x, y});
    return shapes;
}

bool checkShapes(PackRoom& room, const std::map<int, Shape>& shapes, const Shape& area) {
    size_t blocks = 0;
    for (const auto& [id, cells] : shapes) {
        blocks += cells.size();
        if (cells.size() > packShapeBlocksMost) {
            Cell first = cells.front();
            refuseRoom(room, room.noteLine + 1 + first.y, first.x + 1,
                       std::string("shape ") + idChars[id - 1] + " has " +
                           std::to_string(cells.size()) + " blocks, a shape at most " +
                           std::to_string(packShapeBlocksMost));
            return false;
        }
        int pieces = pieceCount(cells);
        if (pieces > 1) {
            Cell first = cells.front();
            // The id indexes idChars from 1, so 1 gives '1' and 10 gives 'A'; an id above 13 would
            // read past the letters.
            refuseRoom(room, room.noteLine + 1 + first.y, first.x + 1,
                       std::string("shape ") + idChars[id - 1] + " is in " +
                           std::to_string(pieces) + " pieces: one shape is one piece");
            return false;
        }
    }
    // Tested before the totals, since a room with neither area nor shapes would pass as 0 equal to
    // 0.
    if (area.empty()) {
        refuseRoom(room, 0, 0, "the frame encloses no cell");
        return false;
    }
    if (blocks != area.size()) {
        refuseRoom(room, 0, 0,
                   "the area has " + std::to_string(area.size()) + " cells, the shapes " +
                       std::to_string(blocks) + " blocks");
        return false;
    }
    return true;
}

void solveRoom(PackRoom& room, const std::map<int, Shape>& shapes, const Shape& area,
               const PackProofOptions& options) {
    // pieces and ids are filled side by side: the solver names a piece by its index, and the same
    // index in ids gives back the shape's id.
    std::vector<Shape> pieces;
    std::vector<int> ids;
    for (const auto& [id, cells] : shapes) {
        pieces.push_back(cells);
        ids.push_back(id);
    }
    CoverResult found = solveCover(area, pieces, CoverMode::FirstOnly, options.findNodes);
    // No solution is a proof only when the search was complete; otherwise the node limit ended it
    // and the reason says so.
    if (found.solutions == 0) {
        refuseRoom(room, 0, 0,
                   found.complete ? "no way to fill the frame with its shapes"
                                  : "the search gave up before it found a way to fill the frame");
        return;
    }
    if (!coveringPassesSolvedTest(room.board, packAreaRoomNumber, ids, found.firstSolution)) {
        refuseRoom(room, 0, 0, "a covering of the area does not pass the solved test");
        return;
    }
    // Set before the counting, so a count cut short by countNodes leaves the room playable and
    // only countComplete tells of it.
    room.playable = true;
    if (!options.countCoverings) return;
    CoverResult count = solveCover(area, pieces, CoverMode::CountUpToSymmetry, options.countNodes);
    room.coverings = count.solutions;
    room.countComplete = count.complete;
}

} // namespace

// Flood fill over a set: erase reports whether a neighbour was still there, so each cell is queued
// once. Cells (0,0), (1,0) and (3,0) give 2, and an empty shape gives 0.
int pieceCount(const Shape& cells) {
    std::set<Cell> left(cells.begin(), cells.end());
    int pieces = 0;
    while (!left.empty()) {
        ++pieces;
        std::vector<Cell> todo{*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            Cell cell = todo.back();
            todo.pop_back();
            for (Cell next : {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y},
                              Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}})
                if (left.erase(next)) todo.push_back(next);
        }
    }
    return pieces;
}

bool coveringPassesSolvedTest(const BoardCells& board, int roomNumber, const std::vector<int>& ids,
                              const std::vector<PlacedPiece>& covering) {
    BoardCells solved;
    std::memcpy(solved, board, sizeof(BoardCells));
    // Only positive cells are cleared; the negative frame tiles must stay, as they are what
    // encloses the area.
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (solved[boardLayer][x][y] > 0) solved[boardLayer][x][y] = 0;
    if (isPuzzleSolved(solved, roomNumber)) return false;
    for (const PlacedPiece& placed : covering)
        for (const Cell& cell : placed.cells)
            solved[boardLayer][cell.x][cell.y] = ids[size_t(placed.piece)];
    return isPuzzleSolved(solved, roomNumber);
}

void proveRoom(PackRoom& room, const PackProofOptions& options) {
    room.playable = false;
    if (!checkArea(room)) return;
    Shape area;
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x)
            if (isArea(room, x, y)) area.push_back(Cell{x, y});
    std::map<int, Shape> shapes = shapesById(room);
    if (!checkShapes(room, shapes, area)) return;
    solveRoom(room, shapes, area, options);
}
