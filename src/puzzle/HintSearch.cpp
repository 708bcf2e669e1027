// The hint search: the room as it stands laid out as exact cover problems for the solver, one
// after the other, each run a slice of nodes at a time.
#include "puzzle/HintSearch.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "puzzle/RoomFits.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/ExactCover.h"
#include "puzzle/solver/PlacementCache.h"

namespace {

// The room as the solver sees it: the area, the shapes inside it (which stay) and the rest.
struct RoomCover {
    Shape emptyArea;                // area cells without a block
    std::vector<ShapePlace> inside; // shapes with a block in the area, by id
    std::vector<ShapePlace> outside;
    Shape area; // every area cell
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
    shape.reserve(cells.size());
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
            if (area) room.area.push_back(Cell{x, y});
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

const ShapePlace* findShape(const std::vector<ShapePlace>& shapes, int id) {
    for (const ShapePlace& shape : shapes)
        if (shape.shape == id) return &shape;
    return nullptr;
}

// A covering still holds when every shape inside the area (but the one lifted, if any) lies
// where it puts it.
bool coveringHolds(const std::vector<ShapePlace>& covering, const RoomCover& room, int lifted = 0) {
    if (covering.empty()) return false;
    for (const ShapePlace& inside : room.inside) {
        if (inside.shape == lifted) continue;
        const ShapePlace* planned = findShape(covering, inside.shape);
        if (!planned || !sameCells(planned->cells, inside.cells)) return false;
    }
    return true;
}

// Every shape of the room, by id: the whole room's search is then the same on every board,
// so its covering can be kept for the room's next questions.
std::vector<ShapePlace> wholeRoomShapes(const RoomCover& room) {
    std::vector<ShapePlace> shapes = room.outside;
    shapes.insert(shapes.end(), room.inside.begin(), room.inside.end());
    std::sort(shapes.begin(), shapes.end(),
              [](const ShapePlace& a, const ShapePlace& b) { return a.shape < b.shape; });
    return shapes;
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
        return Hint{HintKind::Place, target};
    }
    return Hint{HintKind::Solved, {}};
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

// The area with this one shape lifted out of it.
Shape regionWithout(const RoomCover& room, const ShapePlace& lifted, const BoardCells& stands,
                    int roomNumber) {
    Shape region = room.emptyArea;
    for (const GridCell& cell : lifted.cells)
        if (isAreaCell(stands, roomNumber, cell.column, cell.row))
            region.push_back(Cell{cell.column, cell.row});
    return region;
}

std::vector<Shape> shapesOf(const std::vector<ShapePlace>& places) {
    std::vector<Shape> shapes;
    shapes.reserve(places.size());
    for (const ShapePlace& place : places)
        shapes.push_back(asShape(place.cells));
    return shapes;
}

// A covering the solver found, as places of the shapes it was given.
std::vector<ShapePlace> coveringOf(const CoverResult& result,
                                   const std::vector<ShapePlace>& pieces) {
    std::vector<ShapePlace> covering;
    for (const PlacedPiece& placed : result.firstSolution)
        covering.push_back(ShapePlace{pieces[placed.piece].shape, asCells(placed.cells)});
    return covering;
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

// The searches of one question in turn: a plan for the empty area; with none, the room with
// each shape lifted in the order of liftOrder; with none of those, the whole room.
struct HintQuestion::Search {
    enum class Stage { Plan, Lift, WholeRoom, Done };

    // Every search of the question is laid out on the area's box, so that they share what
    // they prove. The shapes inside the area but `lifted` (0 for none) stay where they are.
    // The room's book holds every covering of the room: the answer is one that holds every
    // shape that stays, or with none, there is no covering; only without a book is it searched.
    void start(const Shape& region, std::vector<ShapePlace> shapes, int lifted) {
        pieces = std::move(shapes);
        runNodes = 0;
        spent += searchSetupNodes;
        known.reset();
        run.reset();
        if (plan.roomFits) {
            known = plan.roomFits->coveringWith(stayingShapes(lifted));
            return;
        }
        CoverOptions options;
        options.layout = &layout;
        options.deadEnds = plan.roomDeadEnds.get();
        options.placements = plan.roomPlacements.get();
        run = std::make_unique<CoverRun>(region, shapesOf(pieces), CoverMode::AnyCovering, options);
    }

    // The cells of the shapes that stay; the whole room's search lifts every one.
    std::vector<Shape> stayingShapes(int lifted) const {
        std::vector<Shape> staying;
        if (lifted == wholeRoom) return staying;
        for (const ShapePlace& stays : room.inside)
            if (stays.shape != lifted) staying.push_back(asShape(stays.cells));
        return staying;
    }

    void liftNext() {
        // A lift the room's own covering already shows to open a way needs no search.
        if (candidate < order.size() &&
            coveringHolds(plan.roomCovering, room, order[candidate].shape))
            return answer(Hint{HintKind::Lift, order[candidate]});
        if (candidate < order.size()) {
            stage = Stage::Lift;
            std::vector<ShapePlace> shapes = room.outside;
            shapes.push_back(order[candidate]);
            start(regionWithout(room, order[candidate], stands, roomNumber), shapes,
                  order[candidate].shape);
            return;
        }
        // No one shape will do: the first that the solver's covering of the whole room puts
        // elsewhere, so that lifting shape after shape leads to that covering.
        stage = Stage::WholeRoom;
        if (!plan.roomCovering.empty()) return answer(firstMovedByCovering(plan.roomCovering));
        start(room.area, wholeRoomShapes(room), wholeRoom);
    }

    Hint firstMovedByCovering(const std::vector<ShapePlace>& covering) const {
        if (!covering.empty())
            for (const ShapePlace& candidate : order) {
                const ShapePlace* planned = findShape(covering, candidate.shape);
                if (!planned || !sameCells(planned->cells, candidate.cells))
                    return Hint{HintKind::Lift, candidate};
            }
        // A room with no covering at all: there is nothing sensible to name.
        return Hint{HintKind::Lift, order.empty() ? ShapePlace{} : order.front()};
    }

    void answer(const Hint& found) {
        hint = found;
        hint.searchNodes = spent;
        stage = Stage::Done;
        run.reset();
    }

    // The pieces of the search on the places of the book's covering (which holds the shapes that
    // stay), each on a place of its own form.
    std::vector<ShapePlace> coveringFromBook() const {
        std::vector<ShapePlace> covering;
        const std::vector<Shape>& places = known->pieces;
        std::vector<bool> used(places.size(), false);
        for (const Shape& stays : stayingShapes(stage == Stage::WholeRoom ? wholeRoom : 0))
            for (size_t i = 0; i < places.size(); ++i)
                if (sameCells(asCells(places[i]), asCells(stays))) used[i] = true;
        for (const ShapePlace& piece : pieces) {
            Shape form = canonicalShape(asShape(piece.cells));
            for (size_t i = 0; i < places.size(); ++i)
                if (!used[i] && canonicalShape(places[i]) == form) {
                    used[i] = true;
                    covering.push_back(ShapePlace{piece.shape, asCells(places[i])});
                    break;
                }
        }
        return covering;
    }

    // The covering the search or the book found; none when neither has one (a book with no
    // covering answers as a search that found none).
    std::vector<ShapePlace> foundCovering() const {
        if (known) return coveringFromBook();
        return run ? coveringOf(run->result(), pieces) : std::vector<ShapePlace>{};
    }

    void finishRun() {
        bool found = known || (run && run->result().solutions > 0);
        if (stage == Stage::Plan && found) {
            plan.covering = room.inside;
            for (const ShapePlace& place : foundCovering())
                plan.covering.push_back(place);
            if (room.inside.empty()) plan.roomCovering = plan.covering;
            return answer(nextOfPlan(plan, room));
        }
        if (stage == Stage::Lift && found) return answer(Hint{HintKind::Lift, order[candidate]});
        if (stage == Stage::WholeRoom) {
            plan.roomCovering = foundCovering();
            return answer(firstMovedByCovering(plan.roomCovering));
        }
        if (stage == Stage::Lift) ++candidate;
        liftNext();
    }

    // The places of the room's shapes and the table of dead ends, for the visit's searches.
    void layOutSearches() {
        if (!plan.roomPlacements || !(plan.roomPlacements->layout() == layout))
            plan.roomPlacements = std::make_shared<PlacementCache>(layout, room.area);
        if (!plan.roomDeadEnds || !(plan.roomDeadEnds->layout() == layout))
            plan.roomDeadEnds = std::make_shared<DeadEnds>(layout, deadEndBits);
    }

    // The whole room's search lifts every shape out of the area.
    static constexpr int wholeRoom = -1;

    // Each search started costs about this many nodes' work to start (its placements come
    // from the room's cache, laid out once a visit); a look in the book counts the same.
    static constexpr uint64_t searchSetupNodes = 25;

    HintPlan plan;
    BoardCells stands;
    int roomNumber = 0;
    RoomCover room;
    std::vector<ShapePlace> order; // the shapes to try lifting
    size_t candidate = 0;
    Stage stage = Stage::Plan;
    CoverLayout layout;
    std::unique_ptr<CoverRun> run;
    // Without a run, the book's answer: a covering, or with none, there is no covering.
    std::optional<RoomCovering> known;
    std::vector<ShapePlace> pieces; // the shapes of the search running
    uint64_t runNodes = 0;          // its nodes already counted in `spent`
    uint64_t spent = 0;
    Hint hint;
};

HintQuestion::HintQuestion(const HintPlan& plan, const BoardCells& board, int roomNumber,
                           const PlayMemory& memory)
    : search_(new Search) {
    Search& search = *search_;
    search.plan = plan;
    search.roomNumber = roomNumber;
    roomAsItStands(board, memory, search.stands);
    search.room = layOutRoom(search.stands, roomNumber);
    if (coveringHolds(search.plan.covering, search.room)) {
        search.answer(nextOfPlan(search.plan, search.room));
        return;
    }
    search.plan =
        HintPlan{{}, -1, plan.roomCovering, plan.roomPlacements, plan.roomDeadEnds, plan.roomFits};
    if (coveringHolds(search.plan.roomCovering, search.room)) {
        search.plan.covering = search.plan.roomCovering;
        search.answer(nextOfPlan(search.plan, search.room));
        return;
    }
    search.order = liftOrder(search.room, memory);
    search.layout = naturalLayout(search.room.area);
    // With the room's book nothing is searched.
    if (!search.plan.roomFits) search.layOutSearches();
    // With every shape outside the area (they are listed by id) this is the whole room's own
    // search, and its covering is kept as the room's.
    search.start(search.room.emptyArea, search.room.outside, 0);
}

HintQuestion::~HintQuestion() = default;

bool HintQuestion::step(uint64_t nodes) {
    Search& search = *search_;
    uint64_t until = search.spent + nodes;
    while (search.stage != Search::Stage::Done && search.spent < until) {
        if (!search.run) {
            search.finishRun();
            continue;
        }
        search.run->step(until - search.spent);
        uint64_t ran = search.run->result().nodes;
        search.spent += ran - search.runNodes;
        search.runNodes = ran;
        if (search.run->finished()) search.finishRun();
    }
    return answered();
}

bool HintQuestion::answered() const {
    return search_->stage == Search::Stage::Done;
}

const Hint& HintQuestion::hint() const {
    return search_->hint;
}

const HintPlan& HintQuestion::plan() const {
    return search_->plan;
}

HintPlan startingPlan(const BoardCells& start, int roomNumber,
                      std::shared_ptr<const RoomFits> book) {
    HintPlan plan;
    plan.roomFits = std::move(book);
    if (plan.roomFits) return plan; // its questions are answered from the book
    BoardCells stands;
    roomAsItStands(start, PlayMemory{}, stands);
    RoomCover room = layOutRoom(stands, roomNumber);
    CoverLayout layout = naturalLayout(room.area);
    plan.roomPlacements = std::make_shared<PlacementCache>(layout, room.area);
    plan.roomDeadEnds = std::make_shared<DeadEnds>(layout, HintQuestion::deadEndBits);
    // A search of the whole room, set up and never run, lays out every shape's places.
    CoverOptions options;
    options.layout = &layout;
    options.deadEnds = plan.roomDeadEnds.get();
    options.placements = plan.roomPlacements.get();
    CoverRun layingOut(room.area, shapesOf(wholeRoomShapes(room)), CoverMode::AnyCovering, options);
    return plan;
}

HintPlan restartedPlan(const HintPlan& visit) {
    HintPlan plan;
    plan.roomFits = visit.roomFits;
    plan.roomPlacements = visit.roomPlacements;
    if (visit.roomDeadEnds)
        plan.roomDeadEnds =
            std::make_shared<DeadEnds>(visit.roomDeadEnds->layout(), HintQuestion::deadEndBits);
    return plan;
}

Hint nextHint(HintPlan& plan, const BoardCells& board, int roomNumber, const PlayMemory& memory) {
    HintQuestion question(plan, board, roomNumber, memory);
    while (!question.step(UINT64_MAX / 2)) {
    }
    plan = question.plan();
    return question.hint();
}
