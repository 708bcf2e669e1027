// Times the room maker: making one room and proving it as a pack room, one table printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "PieceSets.h"
#include "puzzle/maker/MadePack.h"

namespace {

// Also the divisor of the mean and the length of the sorted times, so it must stay above zero.
constexpr int roomsPerRow = 24;

std::vector<MadeShape> twelveFiveBlockShapes() {
    std::vector<MadeShape> shapes;
    // Numbered from 1, since 0 marks an empty cell on a board.
    for (size_t i = 0; i < pentominoes().size(); ++i)
        shapes.push_back(MadeShape{int(i) + 1, pentominoes()[i].shape});
    return shapes;
}

// Makes and proves the row's rooms; prints the fastest, median and slowest, in milliseconds.
template <typename Make> void benchRow(const char* name, int difficulty, Make make) {
    std::vector<double> millis;
    int proven = 0, bits = 0;
    for (int index = 0; index < roomsPerRow; ++index) {
        // The clock spans both making and proving; the tallies below fall outside it.
        auto start = std::chrono::steady_clock::now();
        MadeRoom room = make(index);
        PackRoom pack = provenRoom(room, index + 1);
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        // A room that fails its proof still counts in the times and the mean bits.
        proven += pack.playable ? 1 : 0;
        bits += room.effort.bits256;
    }
    std::sort(millis.begin(), millis.end());
    // Bits are summed in 256ths: a total of 6144 over 24 rooms prints as 1.00. With 24 sorted
    // times the median is entry 12, the upper of the middle two.
    std::printf("%-28s %10d %6d %6d %9.2f %8.2f %8.2f %8.2f\n", name, difficulty, roomsPerRow,
                proven, bits / 256.0 / roomsPerRow, millis.front(), millis[millis.size() / 2],
                millis.back());
    std::fflush(stdout);
}

} // namespace

int main() {
    std::printf("one room made and proven as a pack room, on one core; %d rooms per row\n",
                roomsPerRow);
    std::printf("%-28s %10s %6s %6s %9s %8s %8s %8s\n", "shapes", "difficulty", "rooms", "proven",
                "mean_bits", "min_ms", "median_ms", "max_ms");
    // Built once, before any clock starts, so laying out the shapes is in no row's time.
    std::vector<MadeShape> twelve = twelveFiveBlockShapes();
    for (int difficulty = 1; difficulty <= 5; ++difficulty)
        benchRow("the twelve five-block shapes", difficulty,
                 [&](int index) { return makeRoomOf(twelve, 1, difficulty, index); });
    // Same difficulties and indexes as above, but no shapes are handed in.
    for (int difficulty = 1; difficulty <= 5; ++difficulty)
        benchRow("the difficulty's own", difficulty,
                 [&](int index) { return makeRoom(1, difficulty, index); });
    return 0;
}
