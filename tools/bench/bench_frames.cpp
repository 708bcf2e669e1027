// Frame cost of every screen, start-up time and peak memory of a whole game, as a table:
//   bench_frames                        every screen, the start-up and the whole game
//   bench_frames --frames N             N measured frames per screen (default 300)
//   bench_frames --screen NAME          one screen only (what callgrind_frames.sh runs)
//   bench_frames --no-game              skip the start-up and the whole game
//   bench_frames --run-dir              print the game's directory, where it has to run
//   bench_frames --list                 print each screen and part with its callgrind K
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "FrameMeter.h"
#include "GameRuns.h"
#include "PartCases.h"
#include "ScreenCases.h"
#include "app/GameContext.h"
#include "platform/Frame.h"

namespace {

constexpr int startupRuns = 7;

struct BenchOptions {
    int frames = 300;
    std::string screen;
    bool withGame = true;
};

struct FrameTimes {
    std::vector<double> wall, cpu;
};

// Runs the screen (entering it again if it leaves by itself) until the frames are measured.
FrameTimes measureScreen(const ScreenCase& screenCase, int frames) {
    FrameMeter meter(screenCase.warmUp, frames);
    setFrameObserver([&](int) { meter.onFrame(); });
    while (!meter.done()) {
        int before = meter.framesSeen();
        runQuietly(screenCase.enter);
        meter.onScreenLeft();
        if (meter.framesSeen() == before) break; // the screen shows nothing: give up on it
    }
    setFrameObserver(nullptr);
    return {meter.microseconds(), meter.cpuMicroseconds()};
}

void printCases(const char* heading, const std::vector<ScreenCase>& cases,
                const BenchOptions& options) {
    bool headed = false;
    for (const ScreenCase& screenCase : cases) {
        if (!options.screen.empty() && options.screen != screenCase.name) continue;
        if (!headed)
            printf("%-11s %7s %10s %10s %10s %10s  %s\n", heading, "frames", "median_us",
                   "cpu_us", "p90_us", "mean_us", "measured frames show");
        headed = true;
        FrameTimes times = measureScreen(screenCase, options.frames);
        printf("%-11s %7zu %10.1f %10.1f %10.1f %10.1f  %s\n", screenCase.name,
               times.wall.size(), median(times.wall), median(times.cpu),
               percentile(times.wall, 0.9), mean(times.wall), screenCase.shows);
        fflush(stdout);
    }
}

void printScreenTable(const BenchOptions& options) {
    BenchRunDir dir;
    startScreens();
    printCases("screen", screenCases(), options);
    if (options.screen.empty()) printf("\n");
    printCases("part", partCases(), options);
    stopScreens();
}

void printStartup() {
    std::vector<double> runs;
    for (int i = 0; i < startupRuns; ++i) runs.push_back(atof(runChild("--startup-child").c_str()));
    printf("\nstart-up to the first presented frame: median %.0f us over %d runs (min %.0f us)\n",
           median(runs), startupRuns, percentile(runs, 0));
}

void printWholeGame() {
    char pattern[] = "/tmp/pentacove-bench-replay-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::string replay = pattern;
    int rooms = 0, frames = 0;
    double seconds = 0;
    long peak = 0;
    std::istringstream(runChild("--autoplay-child " + replay)) >> rooms >> frames >> seconds >> peak;
    printf("\nwhole game, autoplayed (solver in the process): %d rooms, %d frames, %.1f s "
           "(%.0f us/frame), peak RSS %.1f MiB\n",
           rooms, frames, seconds, frames ? seconds * 1e6 / frames : 0.0, peak / 1024.0);
    int lastRoom = 0;
    std::istringstream(runChild("--replay-child " + replay)) >> lastRoom >> frames >> seconds >>
        peak;
    printf("whole game, replayed from its recorded input: to room %d, %d frames, %.1f s "
           "(%.0f us/frame), peak RSS %.1f MiB\n",
           lastRoom, frames, seconds, frames ? seconds * 1e6 / frames : 0.0, peak / 1024.0);
    unlink(replay.c_str());
}

int listCases() {
    for (const auto* cases : {&screenCases(), &partCases()})
        for (const ScreenCase& screenCase : *cases)
            printf("%s %d\n", screenCase.name, screenCase.callgrindFrames);
    return 0;
}

void printMachine() {
    utsname name{};
    uname(&name);
    printf("machine: %s %s, %s\n", name.sysname, name.release, name.machine);
}

// The hand cursor loads its picture before main, from the working directory, as in the game:
// the benchmark has to start in the game's directory, and moves there if it was not.
void startInGameDirectory(char** argv) {
    if (access("graphics/hand.png", R_OK) == 0) return;
    if (chdir(RUN_DIR) != 0) return;
    execv("/proc/self/exe", argv);
}

} // namespace

int main(int argc, char** argv) {
    startInGameDirectory(argv);
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--startup-child") return runStartupChild();
        if (arg == "--run-dir") return puts(RUN_DIR) < 0;
        if (arg == "--list") return listCases();
        if (arg == "--autoplay-child" && hasValue) return runAutoplayChild(argv[i + 1]);
        if (arg == "--replay-child" && hasValue) return runReplayChild(argv[i + 1]);
        if (arg == "--frames" && hasValue) {
            options.frames = atoi(argv[++i]);
        } else if (arg == "--screen" && hasValue) {
            options.screen = argv[++i];
            options.withGame = false;
        } else if (arg == "--no-game") {
            options.withGame = false;
        } else {
            fprintf(stderr, "usage: %s [--frames N] [--screen NAME] [--no-game]\n", argv[0]);
            return 2;
        }
    }
    if (!options.screen.empty() && !findScreenCase(options.screen)) {
        fprintf(stderr, "no screen called %s; the screens are:", options.screen.c_str());
        for (const ScreenCase& screenCase : screenCases()) fprintf(stderr, " %s", screenCase.name);
        fprintf(stderr, "\n");
        return 2;
    }
    printMachine();
    printf("frame cost, unpaced and headless (320x240x16, dummy video, audio closed); "
           "median_us is wall-clock, cpu_us the median of the thread's CPU time\n");
    printScreenTable(options);
    if (options.withGame) {
        printStartup();
        printWholeGame();
    }
    return 0;
}
