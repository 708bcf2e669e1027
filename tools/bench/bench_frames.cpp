// Frame cost of every screen, start-up time and peak memory of a whole game, as a table:
//   bench_frames                        every screen, the start-up and the whole game
//   bench_frames                        each screen's callgrind frames (K+1 to 2K after its
//                                       warm-up), timed in 15 fresh entries of the screen
//   bench_frames --repeat N             N entries per screen instead of 15
//   bench_frames --frames N             N frames straight after the warm-up, one run
//   bench_frames --screen NAME          one screen only (what callgrind_frames.sh runs)
//   bench_frames --no-game              skip the start-up and the whole game
//   bench_frames --run-dir              print the game's directory, where it has to run
//   bench_frames --pixels [--screen NAME] a hash of each screen's pictures, frame by frame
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
    int frames = 0; // 0: the callgrind frames, `repeats` times
    int repeats = 15;
    std::string screen;
    bool withGame = true;
};

struct FrameTimes {
    std::vector<double> wall, cpu;
};

// Runs the screen (entering it again if it leaves by itself) until the frames are measured.
FrameTimes measureFrames(const ScreenCase& screenCase, int warmUp, int frames) {
    FrameMeter meter(warmUp, frames);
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

// The frames callgrind_frames.sh counts, (I(2K) - I(K)) / K: frames K+1 to 2K after the
// warm-up, timed in `repeats` fresh entries of the screen. With --frames N, N frames straight
// after the warm-up instead (what the callgrind script runs).
FrameTimes measureScreen(const ScreenCase& screenCase, const BenchOptions& options) {
    if (options.frames > 0) return measureFrames(screenCase, screenCase.warmUp, options.frames);
    int k = screenCase.callgrindFrames;
    FrameTimes all;
    for (int i = 0; i < options.repeats; ++i) {
        FrameTimes one = measureFrames(screenCase, screenCase.warmUp + k, k);
        all.wall.insert(all.wall.end(), one.wall.begin(), one.wall.end());
        all.cpu.insert(all.cpu.end(), one.cpu.begin(), one.cpu.end());
    }
    return all;
}

// FNV-1a over the back surface after every frame of each screen's warm-up and callgrind
// frames: a change that is only about speed must leave every line of this output as it was.
void printPixelHashes(const BenchOptions& options) {
    BenchRunDir dir;
    startScreens();
    for (const ScreenCase& screenCase : screenCases()) {
        if (!options.screen.empty() && options.screen != screenCase.name) continue;
        uint64_t hash = 1469598103934665603ull;
        int seen = 0, frames = screenCase.warmUp + 2 * screenCase.callgrindFrames;
        setFrameObserver([&](int) {
            SDL_Surface* back = gameContext.backSurface;
            for (int y = 0; y < back->h; ++y) {
                auto* row = static_cast<const uint8_t*>(back->pixels) + y * back->pitch;
                for (int x = 0; x < back->w * back->format->BytesPerPixel; ++x)
                    hash = (hash ^ row[x]) * 1099511628211ull;
            }
            if (++seen == frames) gameContext.gameState = Quit;
        });
        while (seen < frames) {
            int before = seen;
            runQuietly(screenCase.enter);
            if (seen == before) break;
        }
        setFrameObserver(nullptr);
        printf("%-11s %5d frames  %016llx\n", screenCase.name, seen,
               static_cast<unsigned long long>(hash));
    }
    stopScreens();
}

void printCases(const char* heading, const std::vector<ScreenCase>& cases,
                const BenchOptions& options) {
    bool headed = false;
    for (const ScreenCase& screenCase : cases) {
        if (!options.screen.empty() && options.screen != screenCase.name) continue;
        if (!headed)
            printf("%-11s %7s %10s %10s %10s %10s  %s\n", heading, "frames", "median_us", "cpu_us",
                   "p90_us", "mean_us", "measured frames show");
        headed = true;
        FrameTimes times = measureScreen(screenCase, options);
        printf("%-11s %7zu %10.1f %10.1f %10.1f %10.1f  %s\n", screenCase.name, times.wall.size(),
               median(times.wall), median(times.cpu), percentile(times.wall, 0.9), mean(times.wall),
               screenCase.shows);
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
    for (int i = 0; i < startupRuns; ++i)
        runs.push_back(atof(runChild("--startup-child").c_str()));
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
    std::istringstream(runChild("--autoplay-child " + replay)) >> rooms >> frames >> seconds >>
        peak;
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

} // namespace

int main(int argc, char** argv) {
    startInGameDirectory(argv);
    BenchOptions options;
    bool pixelsOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--startup-child") return runStartupChild();
        if (arg == "--run-dir") return puts(RUN_DIR) < 0;
        if (arg == "--list") return listCases();
        if (arg == "--pixels") {
            pixelsOnly = true;
            continue;
        }
        if (arg == "--autoplay-child" && hasValue) return runAutoplayChild(argv[i + 1]);
        if (arg == "--replay-child" && hasValue) return runReplayChild(argv[i + 1]);
        if (arg == "--frames" && hasValue) {
            options.frames = atoi(argv[++i]);
        } else if (arg == "--repeat" && hasValue) {
            options.repeats = atoi(argv[++i]);
        } else if (arg == "--screen" && hasValue) {
            options.screen = argv[++i];
            options.withGame = false;
        } else if (arg == "--no-game") {
            options.withGame = false;
        } else {
            fprintf(stderr, "usage: %s [--frames N | --repeat N] [--screen NAME] [--no-game]\n",
                    argv[0]);
            return 2;
        }
    }
    if (!options.screen.empty() && !findScreenCase(options.screen)) {
        fprintf(stderr, "no screen called %s; the screens are:", options.screen.c_str());
        for (const ScreenCase& screenCase : screenCases())
            fprintf(stderr, " %s", screenCase.name);
        fprintf(stderr, "\n");
        return 2;
    }
    if (pixelsOnly) {
        printPixelHashes(options);
        return 0;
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
