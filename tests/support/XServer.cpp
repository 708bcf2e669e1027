// Starts and ends an Xvfb of a test's own, on a display the server picks.
#include "support/XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/GameProcess.h"

XServer startXServer(const char* screen) {
    XServer server;
    if (access("/usr/bin/Xvfb", X_OK) != 0) return server;
    // The server picks a free display itself and writes its number once it takes
    // connections: two suites starting servers at once never share one.
    int ready[2];
    if (pipe(ready) != 0) return server;
    server.pid = fork();
    if (server.pid == 0) {
        close(ready[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::string fd = std::to_string(ready[1]);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
              screen, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char number[32] = {};
    ssize_t length = 0, got = 0;
    while (length < ssize_t(sizeof number) - 1 &&
           (got = read(ready[0], number + length, sizeof number - 1 - length)) > 0) {
        length += got;
        if (number[length - 1] == '\n') break;
    }
    close(ready[0]);
    if (length > 0 && number[0] >= '0' && number[0] <= '9')
        server.display = ":" + std::to_string(atoi(number));
    else
        stopXServer(server);
    return server;
}

void stopXServer(XServer& server) {
    // A pid of -1 passed to kill would signal every process it may reach; this also makes a second
    // call harmless.
    if (server.pid <= 0) return;
    kill(server.pid, SIGKILL);
    waitpid(server.pid, nullptr, 0);
    server.pid = -1;
}
