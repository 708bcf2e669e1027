// Starts and ends an Xvfb of a test's own.
#include "support/XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "support/GameProcess.h"

namespace {
// The server is up once its socket takes a connection (the file appears a little earlier).
bool acceptsConnections(const std::string& socketPath) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}
} // namespace

XServer startXServer(const char* screen) {
    XServer server;
    if (access("/usr/bin/Xvfb", X_OK) != 0) return server;
    int number = 100 + getpid() % 400;
    while (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0)
        ++number;
    std::string display = ":" + std::to_string(number);
    server.pid = fork();
    if (server.pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0", screen,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int wait = 0; wait < 1000; ++wait) {
        if (acceptsConnections(socket)) {
            server.display = display;
            return server;
        }
        waitRealMilliseconds(20);
    }
    stopXServer(server);
    return server;
}

void stopXServer(XServer& server) {
    if (server.pid <= 0) return;
    kill(server.pid, SIGKILL);
    waitpid(server.pid, nullptr, 0);
    server.pid = -1;
}
