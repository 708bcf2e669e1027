// Starting, waiting for and reading the game as a child process.
#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

GameProcess startGameProcess(const std::string& runDir, const std::vector<std::string>& env,
                             const std::vector<int>& ignoredSignals,
                             const std::vector<std::string>& args) {
    fs::path binary = fs::path(runDir) / "pentacove";
    fs::copy_file(fs::path(RUN_DIR) / "pentacove", binary, fs::copy_options::overwrite_existing);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    GameProcess game;
    game.pid = fork();
    if (game.pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {out[0], out[1], err[0], err[1]})
            close(fd);
        if (chdir(runDir.c_str()) != 0) _exit(127);
        for (const std::string& entry : env)
            putenv(const_cast<char*>(entry.c_str()));
        for (int number : ignoredSignals)
            signal(number, SIG_IGN);
        std::vector<char*> argv = {const_cast<char*>("pentacove")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    game.outFd = out[0];
    game.errFd = err[0];
    return game;
}

int waitForGameProcess(GameProcess& game, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(game.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(game.pid, SIGKILL);
            waitpid(game.pid, &status, 0);
            return -1;
        }
        waitRealMilliseconds(20);
    }
    return status;
}

std::string readAllFrom(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, got);
    close(fd);
    return text;
}

namespace {
// A signal mask line of /proc/<pid>/status, e.g. "SigCgt:\t0000000000004203".
unsigned long long statusMask(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stoull(line.substr(strlen(field)), nullptr, 16);
    return 0;
}

// Until exec the child is a copy of the test process and shows its handlers (a whole game run
// in this process catches the quit signals, SDL catches some too): only the game's count.
bool runsTheGame(pid_t pid) {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return !error && exe.filename() == "pentacove";
}
} // namespace

bool waitUntilCatching(const GameProcess& game, int signal, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (runsTheGame(game.pid) && (statusMask(game.pid, "SigCgt:") & (1ULL << (signal - 1))))
            return true;
        waitRealMilliseconds(20);
    }
    return false;
}

std::string readOutputUntil(GameProcess& game, const std::string& text, int timeoutMs) {
    std::string output;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{game.outFd, POLLIN, 0};
        if (poll(&ready, 1, 50) <= 0) continue;
        char buffer[1024];
        ssize_t got = read(game.outFd, buffer, sizeof buffer);
        if (got <= 0) break;
        output.append(buffer, got);
    }
    return output;
}

std::vector<std::string> lineBufferedOutput() {
    // A sanitizer build must let the preloaded library come first; the display test ends the
    // game with _exit, which leaves nothing for the leak checker to judge.
    return {"LD_PRELOAD=/usr/libexec/coreutils/libstdbuf.so", "_STDBUF_O=L",
            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
}

void waitRealMilliseconds(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
