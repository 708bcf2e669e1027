// Start-up time and peak memory of whole game runs, measured in child processes.
#include "GameRuns.h"

#include <stdio.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>

#include "BenchGame.h"
#include "CallgrindRequests.h"
#include "RoadPlayer.h"
#include "app/GameContext.h"
#include "app/GameMain.h"
#include "platform/Frame.h"
#include "platform/input/Pad.h"
#include "platform/input/ReplayFile.h"

namespace {

// A road that goes wrong must not run for ever.
constexpr int frameLimit = 400000;

// Taken while static objects are built, about when the game's own (its hand cursor) are.
const auto processStart = std::chrono::steady_clock::now();

double microsecondsSinceStart() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                     processStart)
        .count();
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void stopAtLimit(int frame) {
    if (frame + 1 >= frameLimit) gameContext.gameState = Quit;
}

} // namespace

int runStartupChild() {
    // Making the throw-away run directory is the benchmark's work, not the game's.
    double before = microsecondsSinceStart();
    BenchRunDir dir;
    double ownWork = microsecondsSinceStart() - before;
    double firstFrame = 0;
    setFrameObserver([&](int frame) {
        if (frame == 0) {
            firstFrame = microsecondsSinceStart() - ownWork;
            // Under callgrind (collecting from the start) the count ends at the first frame.
            CALLGRIND_TOGGLE_COLLECT;
        }
        gameContext.gameState = Quit;
    });
    runQuietly([] { runGame(benchStartOptions()); });
    printf("%.0f\n", firstFrame);
    return 0;
}

int runAutoplayChild(const std::string& replayPath) {
    BenchRunDir dir;
    RoadPlayer player(RoadPlan{{1}, "", 0, 0}, true);
    setFrameObserver([&](int frame) {
        player.onFrame(frame);
        stopAtLimit(frame);
    });
    auto start = std::chrono::steady_clock::now();
    runQuietly([] { runGame(benchStartOptions()); });
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    writeReplay(replayPath, player.recording());
    // rooms solved, frames, seconds, peak KiB
    printf("%zu %d %.3f %ld\n", player.solvedRooms().size(), presentedFrames(), seconds,
           peakResidentKiB());
    return player.solvedRooms().size() == 36 ? 0 : 1;
}

int runReplayChild(const std::string& replayPath) {
    std::vector<ScriptedPress> presses = readReplay(replayPath);
    BenchRunDir dir;
    StartOptions options = benchStartOptions();
    options.scriptedInput = presses;
    int lastRoom = 0;
    setFrameObserver([&](int frame) {
        if (gameContext.roomNumber > lastRoom) lastRoom = gameContext.roomNumber;
        stopAtLimit(frame);
    });
    auto start = std::chrono::steady_clock::now();
    runQuietly([&] { runGame(options); });
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // highest room reached, frames, seconds, peak KiB
    printf("%d %d %.3f %ld\n", lastRoom, presentedFrames(), seconds, peakResidentKiB());
    return 0;
}

std::string runChild(const std::string& arguments) {
    std::string self = selfPath();
    if (self.empty()) return "";
    return runCommand("'" + self + "' " + arguments);
}
