// Headless start-up and shut-down for the benchmarks, and their temporary run directory.
#include "BenchGame.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "app/GameContext.h"

#include "RunDirCopy.h"

// Starts and stops the game around a benchmark and keeps its printing out of the results.
// startScreens stores the options and how far start-up got, and stopScreens needs both to undo it,
// so the two are called in pairs.
BenchRunDir::BenchRunDir() : copy(RUN_DIR, "/tmp/pentacove-bench-XXXXXX") {}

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

void startScreens(const StartOptions& options) {
    resetGameContext();
    screenOptions = options;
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
    // Text already buffered must go to the real output before the descriptor is switched.
    fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDOUT_FILENO);
    close(sink);
    run();
    // Text from the run must be flushed while /dev/null is still in place, or it would appear
    // after the switch back.
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

void startInGameDirectory(char** argv) {
    // Also ends the restart: the new process finds the picture and returns here.
    if (access("graphics/hand.png", R_OK) == 0) return;
    if (chdir(RUN_DIR) != 0) return;
    execv("/proc/self/exe", argv);
}

std::string selfPath() {
    char self[PATH_MAX] = {};
    // readlink adds no terminator, so the length it returns sets the string's end.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    return length > 0 ? std::string(self, length) : std::string();
}

std::string runCommand(const std::string& command) {
    FILE* child = popen(command.c_str(), "r");
    if (!child) return "";
    std::string line;
    char buffer[256];
    // Longer lines arrive in pieces and are joined here.
    while (fgets(buffer, sizeof buffer, child))
        line += buffer;
    pclose(child);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}
