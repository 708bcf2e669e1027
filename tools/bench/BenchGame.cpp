// Headless start-up and shut-down for the benchmarks, and their temporary run directory.
#include "BenchGame.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameContext.h"

#include "RunDirCopy.h"

namespace fs = std::filesystem;

BenchRunDir::BenchRunDir() {
    dir = makeRunDirCopy(RUN_DIR, "/tmp/pentacove-bench-XXXXXX");
    previousDir = fs::current_path();
    fs::current_path(dir);
}

BenchRunDir::~BenchRunDir() {
    fs::current_path(previousDir);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

StartOptions benchStartOptions() {
    StartOptions options;
    options.windowScale = 1;
    options.framePacing = false;
    options.fakeClock = true;
    options.videoDriver = "dummy";
    options.audioDriver = "dummy";
    return options;
}

namespace {
StartOptions screenOptions;
StartedUpTo screensReached = StartedUpTo::Nothing;
} // namespace

void startScreens() {
    resetGameContext();
    screenOptions = benchStartOptions();
    screenOptions.audioFails = true;
    screenOptions.saveSettingsAtEnd = false;
    screenOptions.quitOnSignals = false;
    runQuietly([] { screensReached = startGame(screenOptions); });
}

void stopScreens() {
    runQuietly([] { shutDownGame(screensReached, screenOptions); });
    resetGameContext();
}

void runQuietly(const std::function<void()>& run) {
    fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDOUT_FILENO);
    close(sink);
    run();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}
