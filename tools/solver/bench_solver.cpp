// Times the solver on the classic five-block-shape regions and prints one table; with a board's
// key, counts that board once (a whole process to time from outside).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "ExactCover.h"
#include "PieceSets.h"

namespace {

struct BenchCase {
    const char* key; // the board's name on the command line
    std::string name;
    Shape region;
    std::vector<Shape> pieces;
    CoverMode mode;
};

// Drops columns 3 and 4 of rows 3 and 4, leaving 64 - 4 = 60 cells, which is what twelve
// five-block pieces cover.
Shape squareWithCentralHole() {
    Shape region;
    for (const Cell& cell : rectangleRegion(8, 8))
        if (!(cell.x >= 3 && cell.x <= 4 && cell.y >= 3 && cell.y <= 4)) region.push_back(cell);
    return region;
}

std::vector<BenchCase> benchCases() {
    std::vector<Shape> twelve = shapesOf(pentominoes());
    std::vector<Shape> thirteen = twelve;
    thirteen.push_back(squareBlock());
    return {
        {"6x10", "6x10", rectangleRegion(6, 10), twelve, CoverMode::CountUpToSymmetry},
        {"6x10-all", "6x10 (no symmetry cut)", rectangleRegion(6, 10), twelve, CoverMode::CountAll},
        {"5x12", "5x12", rectangleRegion(5, 12), twelve, CoverMode::CountUpToSymmetry},
        {"4x15", "4x15", rectangleRegion(4, 15), twelve, CoverMode::CountUpToSymmetry},
        {"3x20", "3x20", rectangleRegion(3, 20), twelve, CoverMode::CountUpToSymmetry},
        {"8x8-hole", "8x8, 2x2 hole in the middle", squareWithCentralHole(), twelve,
         CoverMode::CountUpToSymmetry},
        {"8x8-square", "8x8 with the square block", rectangleRegion(8, 8), thirteen,
         CoverMode::CountUpToSymmetry},
        {"8x8-square-all", "8x8 with the square (no cut)", rectangleRegion(8, 8), thirteen,
         CoverMode::CountAll},
        {"6x10-first", "6x10 first covering", rectangleRegion(6, 10), twelve, CoverMode::FirstOnly},
    };
}

const char* modeName(CoverMode mode) {
    switch (mode) {
    case CoverMode::CountAll:
        return "all";
    case CoverMode::FirstOnly:
        return "first";
    // CountUpToSymmetry lands here, as would any mode added later without a case of its own.
    default:
        return "up to symmetry";
    }
}

// Each case runs this many times; the table gives the fastest and the median run.
constexpr int runsPerCase = 5;

// The all-solutions count of a symmetry-cut search is the reduced count times the region's
// symmetries, not an enumeration: such a row has no time of its own for "all".
const char* allCountSource(CoverMode mode) {
    switch (mode) {
    case CoverMode::CountAll:
        return "counted";
    case CoverMode::FirstOnly:
        return "-";
    default:
        return "derived";
    }
}

// One count, timed from before its tables are laid out to its result.
double timedSolve(const BenchCase& bench, CoverResult& result) {
    auto start = std::chrono::steady_clock::now();
    result = solveCover(bench.region, bench.pieces, bench.mode);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void printCase(const BenchCase& bench) {
    std::vector<double> seconds;
    CoverResult result;
    for (int run = 0; run < runsPerCase; ++run)
        seconds.push_back(timedSolve(bench, result));
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-30s %-7zu %-15s %10llu %10llu %-8s %12llu %9.3f %9.3f\n", bench.name.c_str(),
                bench.pieces.size(), modeName(bench.mode), (unsigned long long)result.solutions,
                (unsigned long long)result.allSolutions, allCountSource(bench.mode),
                (unsigned long long)result.nodes, seconds.front() * 1e3,
                seconds[seconds.size() / 2] * 1e3);
    std::fflush(stdout);
}

// Pages the process has been given so far (first touches of fresh memory and of its code).
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The board named on the command line, counted once: one line, or a list of the names.
int runOnce(const char* key) {
    for (const BenchCase& bench : benchCases()) {
        if (std::strcmp(bench.key, key) != 0) continue;
        CoverResult result;
        long faults = pageFaults();
        double seconds = timedSolve(bench, result);
        faults = pageFaults() - faults;
        std::printf("%s %llu %llu %llu nodes %.3f ms %ld page faults\n", bench.key,
                    (unsigned long long)result.solutions, (unsigned long long)result.allSolutions,
                    (unsigned long long)result.nodes, seconds * 1e3, faults);
        return 0;
    }
    std::fprintf(stderr, "bench_solver: no board '%s'; the boards:", key);
    for (const BenchCase& bench : benchCases())
        std::fprintf(stderr, " %s", bench.key);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) return runOnce(argv[1]);
    std::printf("milliseconds are wall-clock for the row's own mode, tables laid out included, "
                "fastest and median of %d runs\n",
                runsPerCase);
    std::printf("%-30s %-7s %-15s %10s %10s %-8s %12s %9s %9s\n", "region", "pieces", "mode",
                "solutions", "all", "all is", "nodes", "min_ms", "median_ms");
    for (const BenchCase& bench : benchCases())
        printCase(bench);
    return 0;
}
