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
// parent such as nohup leaves them.
GameProcess startGameProcess(const std::string& runDir, const std::vector<std::string>& env,
                             const std::vector<int>& ignoredSignals = {});

// Waits up to `timeoutMs` for the process to end and returns its wait status; kills it and
// returns -1 when it does not end in time.
int waitForGameProcess(GameProcess& game, int timeoutMs);

// What the process wrote on one of its pipes (read after it has ended).
std::string readAllFrom(int fd);

// Real time passes for a real process: the only waits in the tests, and only here.
void waitRealMilliseconds(int ms);
