// Times the hint search on every room: its start and random boards part filled, many of them
// with no way on (the search then also proves which shape to lift). Prints one table of
// processor time per search, the worst in frames of the room's node budget, and a digest of
// every hint given (a faster search must give the same hints). Each question runs as the
// puzzle room runs it, a frame's share of nodes at a time; the slices' times are given too.
// The rooms' hint books answer every question as the game does; with "searched" the hints
// search without them (as when a book is refused), and the search itself is timed.
// Usage: bench_hints [boards per room] [seed] [searched], run in the run directory (levels/).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "puzzle/HintBook.h"
#include "puzzle/HintSearch.h"
#include "puzzle/LevelFile.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/Polyomino.h"

namespace {

struct Timing {
    double seconds = 0;
    uint64_t nodes = 0;
    HintKind kind = HintKind::Solved;
};

// The frames' slices of every question: how many, their time, and the dearest with its room
// (a slice that starts searches costs more than the average of its nodes).
struct Slices {
    uint64_t count = 0;
    double seconds = 0, dearest = 0;
    int dearestRoom = 0;
};
Slices slices;

// FNV-1a over every hint's kind, shape and cells.
uint64_t digest = 1469598103934665603ull;

void addToDigest(int value) {
    digest = (digest ^ uint64_t(uint32_t(value))) * 1099511628211ull;
}

void addToDigest(const Hint& hint) {
    addToDigest(int(hint.kind));
    addToDigest(hint.place.shape);
    for (const GridCell& cell : hint.place.cells)
        addToDigest(cell.column * 100 + cell.row);
}

// The frames a question takes with the room's budget of nodes a frame.
uint64_t framesFor(uint64_t nodes) {
    return nodes == 0 ? 1 : (nodes + hintNodesPerFrame - 1) / hintNodesPerFrame;
}

// The search's own processor time: the machine may be busy with other work.
double threadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

// What depends on the room alone (its covering, its shapes' places) is found by the first
// question of a visit (the room's start here) and kept for the others, as the puzzle room
// keeps it; the plan's own covering is not.
Timing timeHint(const BoardCells& board, int room, const PlayMemory& memory, HintPlan& roomPlan) {
    HintPlan plan = roomPlan;
    plan.covering.clear();
    plan.shown = -1;
    // Asked and run a frame's share of nodes at a time, as the puzzle room runs it.
    double start = threadSeconds(), sliceStart = start;
    HintQuestion question(plan, board, room, memory);
    for (bool done = false; !done;) {
        done = question.step(hintNodesPerFrame);
        double now = threadSeconds();
        ++slices.count;
        slices.seconds += now - sliceStart;
        if (now - sliceStart > slices.dearest)
            slices.dearest = now - sliceStart, slices.dearestRoom = room;
        sliceStart = now;
    }
    double seconds = threadSeconds() - start;
    const Hint& hint = question.hint();
    addToDigest(hint);
    roomPlan = question.plan();
    return {seconds, hint.searchNodes, hint.kind};
}

Shape cellsOf(const BoardCells& board, int id) {
    Shape cells;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[boardLayer][x][y] == id) cells.push_back(Cell{x, y});
    return cells;
}

// Every place in the empty area where the shape fits, in any orientation.
std::vector<Shape> placesInArea(const BoardCells& board, int room, const Shape& shape) {
    std::vector<Shape> places;
    for (const Shape& turned : shapeOrientations(shape))
        for (int x = 0; x < boardColumns; ++x)
            for (int y = 0; y < boardRows; ++y) {
                Shape place;
                for (const Cell& cell : turned) {
                    int cx = x + cell.x, cy = y + cell.y;
                    if (!isInsideGrid(cx, cy) || board[boardLayer][cx][cy] != 0 ||
                        !isAreaCell(board, room, cx, cy))
                        break;
                    place.push_back(Cell{cx, cy});
                }
                if (place.size() == turned.size()) places.push_back(place);
            }
    return places;
}

// Puts `count` shapes at random places of the area, as a player trying things might.
void fillAtRandom(BoardCells& board, int room, int count, std::mt19937& random,
                  PlayMemory& memory) {
    std::vector<int> ids;
    for (int id = 1; id <= highestCellValue; ++id)
        if (!cellsOf(board, id).empty()) ids.push_back(id);
    std::shuffle(ids.begin(), ids.end(), random);
    for (int id : ids) {
        if (count-- <= 0) return;
        Shape cells = cellsOf(board, id);
        for (const Cell& cell : cells)
            board[boardLayer][cell.x][cell.y] = 0;
        std::vector<Shape> places = placesInArea(board, room, cells);
        const Shape& chosen = places.empty() ? cells : places[random() % places.size()];
        for (const Cell& cell : chosen)
            board[boardLayer][cell.x][cell.y] = id;
        if (!places.empty()) memory.dropOrder.push_back(id);
    }
}

} // namespace

int main(int argc, char** argv) {
    int boardsPerRoom = argc > 1 ? std::atoi(argv[1]) : 200;
    std::mt19937 random(argc > 2 ? std::atoi(argv[2]) : 16);
    bool withBooks = !(argc > 3 && std::string(argv[3]) == "searched");
    double dearestRead = 0;
    int dearestReadRoom = 0;
    std::printf("%-5s %7s %7s %9s %10s %10s %10s %12s\n", "room", "boards", "stuck", "over 5ms",
                "mean ms", "worst ms", "start ms", "worst nodes");
    double worstOverall = 0, total = 0;
    uint64_t worstNodesOverall = 0, allNodes = 0;
    int boards = 0, slowBoards = 0;
    for (int room = 1; room <= 36; ++room) {
        char path[64];
        std::snprintf(path, sizeof path, "./levels/level%d.lev", room);
        BoardCells start;
        clearBoard(start);
        if (!readLevelFile(path, start).opened) {
            std::fprintf(stderr, "bench_hints: cannot read %s\n", path);
            return 1;
        }
        HintPlan roomPlan;
        // The room's hint book and its places laid out, as the puzzle room has them from the
        // room's start.
        std::string bookError;
        double readStart = threadSeconds();
        std::shared_ptr<const RoomFits> book =
            withBooks ? readHintBook(room, start, bookError) : nullptr;
        if (threadSeconds() - readStart > dearestRead)
            dearestRead = threadSeconds() - readStart, dearestReadRoom = room;
        roomPlan = startingPlan(start, room, book);
        if (!book && withBooks)
            std::fprintf(stderr, "bench_hints: %s: %s\n", hintBookPath(room).c_str(),
                         bookError.c_str());
        Timing first = timeHint(start, room, PlayMemory{}, roomPlan);
        double worst = first.seconds, sum = first.seconds;
        uint64_t worstNodes = first.nodes;
        allNodes += first.nodes;
        int stuck = 0, slow = first.seconds > 0.005;
        for (int i = 0; i < boardsPerRoom; ++i) {
            BoardCells board;
            std::copy(&start[0][0][0], &start[0][0][0] + 2 * boardColumns * boardRows,
                      &board[0][0][0]);
            PlayMemory memory;
            fillAtRandom(board, room, 1 + int(random() % 6), random, memory);
            Timing timing = timeHint(board, room, memory, roomPlan);
            worst = std::max(worst, timing.seconds);
            worstNodes = std::max(worstNodes, timing.nodes);
            sum += timing.seconds;
            allNodes += timing.nodes;
            stuck += timing.kind == HintKind::Lift;
            slow += timing.seconds > 0.005;
        }
        std::printf("%-5d %7d %7d %9d %10.3f %10.3f %10.3f %12llu\n", room, boardsPerRoom + 1,
                    stuck, slow, 1000 * sum / (boardsPerRoom + 1), 1000 * worst,
                    1000 * first.seconds, (unsigned long long)worstNodes);
        worstOverall = std::max(worstOverall, worst);
        worstNodesOverall = std::max(worstNodesOverall, worstNodes);
        total += sum;
        boards += boardsPerRoom + 1;
        slowBoards += slow;
    }
    std::printf("all rooms: %d boards, %d over 5 ms, mean %.3f ms, worst %.3f ms, worst %llu "
                "frames (%llu nodes a frame)\n",
                boards, slowBoards, 1000 * total / boards, 1000 * worstOverall,
                (unsigned long long)framesFor(worstNodesOverall),
                (unsigned long long)hintNodesPerFrame);
    std::printf("slices of %llu nodes: %llu, mean %.1f us, dearest %.1f us (room %d)\n",
                (unsigned long long)hintNodesPerFrame, (unsigned long long)slices.count,
                1e6 * slices.seconds / double(slices.count), 1e6 * slices.dearest,
                slices.dearestRoom);
    std::printf("hints digest: %016llx, %llu nodes in all\n", (unsigned long long)digest,
                (unsigned long long)allNodes);
    if (withBooks)
        std::printf("books: the dearest read in %.1f ms (room %d)\n", 1000 * dearestRead,
                    dearestReadRoom);
    return 0;
}
