// CPU a core spends on the game while a player looks at each screen, in the real 3x window on
// an X server (an Xvfb the benchmark starts itself) as the game draws it (scaled on the CPU)
// and through SDL's OpenGL renderer, beside SDL's dummy video driver:
//   bench_window                  every screen, then the game binary idle on its title
//   bench_window --seconds N      N seconds of play measured per run (default 4)
//   bench_window --screen NAME    one screen only
//   bench_window --no-game        skip the game binary
//   bench_window --game PATH      measure that game binary instead of the one built beside
// Every run is a child process of its own at the game's frame pace (25 frames a second) and
// window scale, on the real clock; the figure is the process's CPU time (all its threads,
// getrusage or /proc/PID/stat) per second of play.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchGame.h"
#include "GameRuns.h"
#include "ScreenCases.h"
#include "XvfbServer.h"
#include "app/GameContext.h"
#include "platform/Frame.h"
#include "platform/Window.h"

namespace {

// Frames let go by after a screen's own warm-up while the window maps and settles.
constexpr int settleFrames = 25;
constexpr int framesPerSecond = 1000 / framePeriodMs;
// The game binary is measured from this many seconds after its start: its intro (three wipes
// and two logos held for two seconds each) is over by then.
constexpr int gameSettleSeconds = 8;

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// In the child: the screen at the game's pace in the window SDL_VIDEODRIVER names; prints
// "CPU-seconds wall-seconds" of the measured frames.
int runScreenChild(const std::string& name, int seconds) {
    const ScreenCase* screenCase = findScreenCase(name);
    if (!screenCase) return 2;
    BenchRunDir dir;
    // As the game runs: its window scale, paced, the real clock, the driver the parent named.
    StartOptions options = benchStartOptions();
    options.windowScale = defaultWindowScale;
    options.framePacing = true;
    options.fakeClock = false;
    options.videoDriver = nullptr;
    options.audioDriver = nullptr;
    startScreens(options);
    int first = screenCase->warmUp + settleFrames, last = first + seconds * framesPerSecond;
    int seen = 0;
    double cpuStart = 0, wallStart = 0, cpu = 0, wall = 0;
    setFrameObserver([&](int) {
        if (++seen == first) {
            cpuStart = processCpuSeconds();
            wallStart = steadySeconds();
        } else if (seen == last) {
            cpu = processCpuSeconds() - cpuStart;
            wall = steadySeconds() - wallStart;
            gameContext.gameState = Quit;
        }
    });
    while (seen < last) {
        int before = seen;
        runQuietly(screenCase->enter);
        if (seen == before) break;
    }
    setFrameObserver(nullptr);
    runQuietly(stopScreens);
    printf("%.4f %.4f\n", cpu, wall);
    return 0;
}

// Percent of a core from a child's "CPU-seconds wall-seconds" line.
double percentOfCore(const std::string& line) {
    double cpu = 0, wall = 0;
    if (sscanf(line.c_str(), "%lf %lf", &cpu, &wall) != 2 || wall <= 0) return -1;
    return 100.0 * cpu / wall;
}

// Where a run shows its frames: the video driver, the X display, and the renderer a player
// could name in the environment (empty: the game's own choice).
struct Output {
    std::string driver;
    std::string x11;
    std::string renderer;
};

std::string childCommand(const Output& display, const std::string& arguments) {
    std::string env = "SDL_VIDEODRIVER=" + display.driver + " SDL_AUDIODRIVER=dummy";
    if (!display.x11.empty()) env += " DISPLAY=" + display.x11;
    if (!display.renderer.empty()) env += " SDL_RENDER_DRIVER=" + display.renderer;
    return "env " + env + " '" + selfPath() + "' " + arguments;
}

double measureScreen(const std::string& name, int seconds, const Output& display) {
    std::string arguments = "--child " + name + " " + std::to_string(seconds);
    return percentOfCore(runCommand(childCommand(display, arguments)));
}

// CPU seconds (all threads) a process has used so far, from /proc/PID/stat.
double cpuSecondsOf(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* file = fopen(path.c_str(), "r");
    if (!file) return 0;
    char line[1024] = {};
    size_t length = fread(line, 1, sizeof line - 1, file);
    fclose(file);
    line[length] = '\0';
    // The fields after the command's name, which is in parentheses and may hold spaces.
    const char* rest = strrchr(line, ')');
    unsigned long user = 0, system = 0;
    if (!rest || sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                        &system) != 2)
        return 0;
    return static_cast<double>(user + system) / sysconf(_SC_CLK_TCK);
}

// The game binary itself, untouched, left on its title screen with no input.
double measureGameBinary(const std::string& binary, int seconds, const Output& display) {
    BenchRunDir dir;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", display.driver.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!display.x11.empty()) setenv("DISPLAY", display.x11.c_str(), 1);
        if (!display.renderer.empty()) setenv("SDL_RENDER_DRIVER", display.renderer.c_str(), 1);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    sleep(gameSettleSeconds);
    double cpuStart = cpuSecondsOf(pid), wallStart = steadySeconds();
    sleep(seconds);
    double cpu = cpuSecondsOf(pid) - cpuStart, wall = steadySeconds() - wallStart;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 100.0 * cpu / wall;
}

void printRow(const char* name, const double (&percent)[3], const char* shows) {
    printf("%-11s %12.2f %12.2f %12.2f  %s\n", name, percent[0], percent[1], percent[2], shows);
    fflush(stdout);
}

struct WindowOptions {
    std::string only;
    int seconds = 4;
    bool withGame = true;
    std::string game = GAME_BINARY;
};

int runTable(const WindowOptions& options) {
    const std::string& only = options.only;
    int seconds = options.seconds;
    XvfbServer xvfb;
    if (!xvfb.start()) {
        fprintf(stderr, "bench_window: could not start Xvfb (tools/install-deps.sh --bench)\n");
        return 1;
    }
    printf("CPU of a core per second of play, %d s measured per run, window scale %d, frame "
           "pace %d ms; x11 is the window on Xvfb %s as the game shows it, x11_gl the same "
           "through SDL's OpenGL renderer (SDL_RENDER_DRIVER=opengl), dummy is SDL's dummy video "
           "driver; audio closed in the screen rows, on SDL's dummy audio driver in the game "
           "row\n",
           seconds, defaultWindowScale, framePeriodMs, xvfb.display().c_str());
    printf("%-11s %12s %12s %12s  %s\n", "screen", "x11_%core", "x11_gl_%core", "dummy_%core",
           "measured frames show");
    const Output outputs[3] = {
        {"x11", xvfb.display(), ""}, {"x11", xvfb.display(), "opengl"}, {"dummy", "", ""}};
    for (const ScreenCase& screenCase : screenCases()) {
        if (!only.empty() && only != screenCase.name) continue;
        double percent[3];
        for (int i = 0; i < 3; ++i)
            percent[i] = measureScreen(screenCase.name, seconds, outputs[i]);
        printRow(screenCase.name, percent, screenCase.shows);
    }
    if (options.withGame) {
        double percent[3];
        for (int i = 0; i < 3; ++i)
            percent[i] = measureGameBinary(options.game, seconds, outputs[i]);
        printRow("game", percent,
                 "the game binary itself, idle on its title screen after the intro");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    startInGameDirectory(argv);
    WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--child" && i + 2 < argc) return runScreenChild(argv[i + 1], atoi(argv[i + 2]));
        if (arg == "--seconds" && hasValue) {
            options.seconds = atoi(argv[++i]);
        } else if (arg == "--screen" && hasValue) {
            options.only = argv[++i];
            options.withGame = false;
        } else if (arg == "--game" && hasValue) {
            options.game = argv[++i];
        } else if (arg == "--no-game") {
            options.withGame = false;
        } else {
            fprintf(stderr, "usage: %s [--seconds N] [--screen NAME] [--no-game] [--game PATH]\n",
                    argv[0]);
            return 2;
        }
    }
    if (options.seconds < 1) options.seconds = 1;
    return runTable(options);
}
