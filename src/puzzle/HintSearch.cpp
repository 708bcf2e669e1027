// The hint search: the room as it stands laid out as an exact cover problem for the solver.
#include "puzzle/HintSearch.h"

#include <algorithm>
#include <cstring>

#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"

namespace {

// The room as the solver sees it: the area, the shapes inside it (which stay) and the rest.
struct RoomCover {
    Shape emptyArea;                // area cells without a block
    std::vector<ShapePlace> inside; // shapes with a block in the area, by id
    std::vector<ShapePlace> outside;
    uint64_t nodes = 0;
    const std::atomic<bool>* cancel = nullptr;
};

bool sameCells(std::vector<GridCell> a, std::vector<GridCell> b) {
    auto before = [](const GridCell& p, const GridCell& q) {
        return p.row != q.row ? p.row < q.row : p.column < q.column;
    };
    auto same = [](const GridCell& p, const GridCell& q) {
        return p.column == q.column && p.row == q.row;
    };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

Shape asShape(const std::vector<GridCell>& cells) {
    Shape shape;
    for (const GridCell& cell : cells)
        shape.push_back(Cell{cell.column, cell.row});
    return shape;
}

std::vector<GridCell> asCells(const Shape& shape) {
    std::vector<GridCell> cells;
    for (const Cell& cell : shape)
        cells.push_back(GridCell{cell.x, cell.y});
    return cells;
}

bool heldLayerHolds(const BoardCells& board, int id) {
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[heldLayer][x][y] == id) return true;
    return false;
}

// The board layer with the carried shape back where it was picked up.
void roomAsItStands(const BoardCells& board, const PlayMemory& memory, BoardCells& stands) {
    std::memcpy(stands, board, sizeof(BoardCells));
    int carried = memory.carried.shape;
    if (carried > 0 && heldLayerHolds(board, carried))
        for (const GridCell& cell : memory.carried.cells)
            if (isInsideGrid(cell.column, cell.row) &&
                stands[boardLayer][cell.column][cell.row] == 0)
                stands[boardLayer][cell.column][cell.row] = carried;
    std::memset(stands[heldLayer], 0, sizeof stands[heldLayer]);
}

RoomCover layOutRoom(const BoardCells& stands, int roomNumber) {
    RoomCover room;
    std::vector<ShapePlace> shapes(highestCellValue + 1);
    std::vector<bool> touchesArea(highestCellValue + 1, false);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            int value = stands[boardLayer][x][y];
            bool area = isAreaCell(stands, roomNumber, x, y);
            if (area && value == 0) room.emptyArea.push_back(Cell{x, y});
            if (value <= 0 || value > highestCellValue) continue;
            shapes[value].shape = value;
            shapes[value].cells.push_back(GridCell{x, y});
            touchesArea[value] = touchesArea[value] || area;
        }
    for (int id = 1; id <= highestCellValue; ++id)
        if (!shapes[id].cells.empty())
            (touchesArea[id] ? room.inside : room.outside).push_back(shapes[id]);
    return room;
}

// The first covering of `region` by `pieces` the solver finds, as places; false when none.
bool findCovering(RoomCover& room, const Shape& region, const std::vector<ShapePlace>& pieces,
                  std::vector<ShapePlace>& covering) {
    std::vector<Shape> shapes;
    for (const ShapePlace& piece : pieces)
        shapes.push_back(asShape(piece.cells));
    CoverResult result = solveCover(region, shapes, CoverMode::FirstOnly, 0, room.cancel);
    room.nodes += result.nodes;
    if (result.solutions == 0) return false;
    for (const PlacedPiece& placed : result.firstSolution)
        covering.push_back(ShapePlace{pieces[placed.piece].shape, asCells(placed.cells)});
    return true;
}

const ShapePlace* findShape(const std::vector<ShapePlace>& shapes, int id) {
    for (const ShapePlace& shape : shapes)
        if (shape.shape == id) return &shape;
    return nullptr;
}

// The plan still holds when every shape inside the area lies where its covering puts it.
bool planStillHolds(const HintPlan& plan, const RoomCover& room) {
    if (plan.covering.empty()) return false;
    for (const ShapePlace& inside : room.inside) {
        const ShapePlace* planned = findShape(plan.covering, inside.shape);
        if (!planned || !sameCells(planned->cells, inside.cells)) return false;
    }
    return true;
}

// The next shape of the plan after the last one shown that is not yet in its place.
Hint nextOfPlan(HintPlan& plan, const RoomCover& room) {
    int count = int(plan.covering.size());
    for (int step = 1; step <= count; ++step) {
        int index = (plan.shown + step) % count;
        const ShapePlace& target = plan.covering[index];
        const ShapePlace* now = findShape(room.inside, target.shape);
        if (now && sameCells(now->cells, target.cells)) continue;
        plan.shown = index;
        return Hint{HintKind::Place, target, room.nodes};
    }
    return Hint{HintKind::Solved, {}, room.nodes};
}

// The shapes inside the area, the most recently put down first, then the others by id.
std::vector<ShapePlace> liftOrder(const RoomCover& room, const PlayMemory& memory) {
    std::vector<ShapePlace> order;
    for (auto id = memory.dropOrder.rbegin(); id != memory.dropOrder.rend(); ++id) {
        const ShapePlace* inside = findShape(room.inside, *id);
        if (inside && !findShape(order, *id)) order.push_back(*inside);
    }
    for (const ShapePlace& inside : room.inside)
        if (!findShape(order, inside.shape)) order.push_back(inside);
    return order;
}

// Whether the room can be finished once this one shape comes out of the area.
bool solvableWithout(RoomCover& room, const ShapePlace& lifted, const BoardCells& stands,
                     int roomNumber) {
    Shape region = room.emptyArea;
    for (const GridCell& cell : lifted.cells)
        if (isAreaCell(stands, roomNumber, cell.column, cell.row))
            region.push_back(Cell{cell.column, cell.row});
    std::vector<ShapePlace> pieces = room.outside;
    pieces.push_back(lifted);
    std::vector<ShapePlace> covering;
    return findCovering(room, region, pieces, covering);
}

Hint shapeToLift(RoomCover& room, const BoardCells& stands, int roomNumber,
                 const PlayMemory& memory) {
    std::vector<ShapePlace> order = liftOrder(room, memory);
    for (const ShapePlace& candidate : order)
        if (solvableWithout(room, candidate, stands, roomNumber))
            return Hint{HintKind::Lift, candidate, room.nodes};
    // No one shape will do: the first that the solver's covering of the whole room puts
    // elsewhere, so that lifting shape after shape leads to that covering.
    Shape area = room.emptyArea;
    std::vector<ShapePlace> pieces = room.outside;
    for (const ShapePlace& inside : room.inside) {
        pieces.push_back(inside);
        for (const GridCell& cell : inside.cells)
            if (isAreaCell(stands, roomNumber, cell.column, cell.row))
                area.push_back(Cell{cell.column, cell.row});
    }
    std::vector<ShapePlace> covering;
    if (findCovering(room, area, pieces, covering))
        for (const ShapePlace& candidate : order) {
            const ShapePlace* planned = findShape(covering, candidate.shape);
            if (!planned || !sameCells(planned->cells, candidate.cells))
                return Hint{HintKind::Lift, candidate, room.nodes};
        }
    // A room with no covering at all: there is nothing sensible to name.
    return Hint{HintKind::Lift, order.empty() ? ShapePlace{} : order.front(), room.nodes};
}

} // namespace

void notePickUpOrDrop(PlayMemory& memory, const BoardCells& before, const BoardCells& after) {
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y) {
            int wasHeld = before[heldLayer][x][y], isHeld = after[heldLayer][x][y];
            if (!wasHeld && isHeld) { // lifted: the carried shape's cells are where it lay
                if (memory.carried.shape != isHeld) memory.carried = ShapePlace{isHeld, {}};
                memory.carried.cells.push_back(GridCell{x, y});
            }
        }
    bool carrying = heldLayerHolds(after, memory.carried.shape) && memory.carried.shape > 0;
    if (carrying) return;
    if (memory.carried.shape > 0 && heldLayerHolds(before, memory.carried.shape)) {
        auto& order = memory.dropOrder;
        order.erase(std::remove(order.begin(), order.end(), memory.carried.shape), order.end());
        order.push_back(memory.carried.shape);
    }
    memory.carried = ShapePlace{};
}

void forgetPlay(PlayMemory& memory) {
    memory = PlayMemory{};
}

Hint nextHint(HintPlan& plan, const BoardCells& board, int roomNumber, const PlayMemory& memory,
              const std::atomic<bool>* cancel) {
    BoardCells stands;
    roomAsItStands(board, memory, stands);
    RoomCover room = layOutRoom(stands, roomNumber);
    room.cancel = cancel;
    if (planStillHolds(plan, room)) return nextOfPlan(plan, room);
    plan = HintPlan{};
    std::vector<ShapePlace> covering = room.inside;
    if (findCovering(room, room.emptyArea, room.outside, covering)) {
        plan.covering = covering;
        return nextOfPlan(plan, room);
    }
    return shapeToLift(room, stands, roomNumber, memory);
}
