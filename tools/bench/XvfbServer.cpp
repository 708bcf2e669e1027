// Starts Xvfb with -displayfd, which writes the display's number once the server is ready.
#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

bool XvfbServer::start() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(ready[0]);
        // The server goes when the benchmark goes, even when it is interrupted.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char number[32] = {};
    ssize_t length = 0, got = 0;
    while (length < static_cast<ssize_t>(sizeof number) - 1 &&
           (got = read(ready[0], number + length, sizeof number - 1 - length)) > 0) {
        length += got;
        if (number[length - 1] == '\n') break;
    }
    close(ready[0]);
    if (length <= 0) return false;
    name = ":" + std::to_string(atoi(number));
    return true;
}

XvfbServer::~XvfbServer() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
