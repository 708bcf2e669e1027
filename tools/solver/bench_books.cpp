// What entering each room costs for its hint book: the book's size, the time to read it and
// the memory its tables keep while the room is played; under callgrind
// (tools/bench/callgrind_books.sh) the instructions of each room's read, one dump a room.
// Usage: bench_books [ROOM], run in the run directory (levels/); with a room, that room only.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/RegularFile.h"
#include "puzzle/HintBook.h"
#include "puzzle/HintSearch.h"
#include "puzzle/LevelFile.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

double threadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

size_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // large blocks are mapped apart
}

} // namespace

int main(int argc, char** argv) {
    int only = argc > 1 ? std::atoi(argv[1]) : 0;
    std::printf("%-5s %10s %11s %10s %11s %11s\n", "room", "coverings", "book bytes", "read ms",
                "kept bytes", "heap bytes");
    size_t allBytes = 0, mostKept = 0;
    for (int room = 1; room <= 36; ++room) {
        if (only && room != only) continue;
        std::string level = "./levels/level" + std::to_string(room) + ".lev";
        BoardCells start;
        clearBoard(start);
        if (readLevelFile(level.c_str(), start).valuesRead != levelFileValues) {
            std::fprintf(stderr, "bench_books: cannot read %s\n", level.c_str());
            return 1;
        }
        std::string error, bytes;
        readRegularFile(hintBookPath(room).c_str(), bytes);
        // As the room is entered: its book read and the visit's plan started from it.
        size_t heapBefore = heapInUse();
        double began = threadSeconds();
        CALLGRIND_TOGGLE_COLLECT;
        std::shared_ptr<const RoomFits> book = readHintBook(room, start, error);
        HintPlan plan = startingPlan(start, room, book);
        CALLGRIND_TOGGLE_COLLECT;
        double seconds = threadSeconds() - began;
        CALLGRIND_DUMP_STATS_AT(("room " + std::to_string(room)).c_str());
        if (!book) {
            std::fprintf(stderr, "bench_books: %s: %s\n", hintBookPath(room).c_str(),
                         error.c_str());
            return 1;
        }
        size_t heap = heapInUse() - heapBefore;
        std::printf("%-5d %10zu %11zu %10.3f %11zu %11zu\n", room, book->size(), bytes.size(),
                    1000 * seconds, book->keptBytes(), heap);
        allBytes += bytes.size();
        mostKept = std::max(mostKept, heap);
    }
    std::printf("books: %zu bytes in all; the most a room's book keeps: %zu bytes\n", allBytes,
                mostKept);
    return 0;
}
