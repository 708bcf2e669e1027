// The real game binary as a child process, in a run directory of its own, for the ways out
// that only a whole process shows (signals, a lost display).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct GameProcess {
    pid_t pid = -1;
    int outFd = -1, errFd = -1;
};

// Starts a copy of the game binary placed in `runDir` (so the game runs in place there) with
// the extra environment entries ("NAME=value") and the given signals left ignored, as a
// parent such as nohup leaves them, and the command-line arguments.
GameProcess startGameProcess(const std::string& runDir, const std::vector<std::string>& env,
                             const std::vector<int>& ignoredSignals = {},
                             const std::vector<std::string>& args = {});

// Waits up to `timeoutMs` for the process to end and returns its wait status; kills it and
// returns -1 when it does not end in time.
int waitForGameProcess(GameProcess& game, int timeoutMs);

// What the process wrote on one of its pipes (read after it has ended).
std::string readAllFrom(int fd);

// Waits up to `timeoutMs` until the process catches `signal` (its handler is installed).
bool waitUntilCatching(const GameProcess& game, int signal, int timeoutMs);

// Reads standard output as it comes until `text` has appeared (start the process with
// lineBufferedOutput() among its environment), up to `timeoutMs`; returns what was read.
std::string readOutputUntil(GameProcess& game, const std::string& text, int timeoutMs);
// Environment entries that make the game's standard output line-buffered in a pipe.
std::vector<std::string> lineBufferedOutput();

// Real time passes for a real process: the only waits in the tests, and only here.
void waitRealMilliseconds(int ms);
