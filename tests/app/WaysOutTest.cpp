// Every way a desktop ends the game goes through its shut-down: hang-up, interrupt, quit and
// terminate signals, and a display that goes away (the X server ending at logout).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>

#include "support/GameProcess.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {
const std::vector<std::string> dummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// A loaded machine may take a while to start a game; a signal is sent once it is caught.
constexpr int startTimeoutMs = 30000;
constexpr int endTimeoutMs = 30000;

TEST(WaysOut, QuitSignalsEndTheGameThroughItsShutDown) {
    for (int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        SCOPED_TRACE(strsignal(number));
        TempRunDir dir;
        GameProcess game = startGameProcess(dir.path(), dummyDrivers);
        ASSERT_TRUE(waitUntilCatching(game, number, startTimeoutMs));
        kill(game.pid, number);
        int status = waitForGameProcess(game, endTimeoutMs);
        std::string out = readAllFrom(game.outFd);
        readAllFrom(game.errFd);
        ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // Standard output is a pipe here, so only a flush on the way out shows the last line.
        EXPECT_NE(out.find("Main Switch ended\n"), std::string::npos) << out;
        EXPECT_TRUE(dir.exists("settings.dat"));
    }
}

// A parent such as nohup leaves hang-up and quit ignored: the game starts, keeps them ignored
// and still ends normally on terminate.
TEST(WaysOut, SignalsIgnoredByTheParentStayIgnored) {
    TempRunDir dir;
    GameProcess game = startGameProcess(dir.path(), dummyDrivers, {SIGHUP, SIGQUIT});
    ASSERT_TRUE(waitUntilCatching(game, SIGTERM, startTimeoutMs));
    kill(game.pid, SIGHUP);
    kill(game.pid, SIGQUIT);
    waitRealMilliseconds(300);
    EXPECT_EQ(waitpid(game.pid, nullptr, WNOHANG), 0) << "the game ended on an ignored signal";
    kill(game.pid, SIGTERM);
    int status = waitForGameProcess(game, endTimeoutMs);
    readAllFrom(game.outFd);
    readAllFrom(game.errFd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(dir.exists("settings.dat"));
}

// An X server of the test's own, ended under the running game.
struct XServer {
    pid_t pid = -1;
    std::string display;
};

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

// A display number nobody uses, and a server on it once its socket is there.
XServer startXServer() {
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
        execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0",
              "1024x768x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int wait = 0; wait < 1000; ++wait) {
        if (acceptsConnections(socket)) {
            server.display = display;
            break;
        }
        waitRealMilliseconds(20);
    }
    return server;
}

TEST(WaysOut, ALostDisplaySavesTheSettingsAndSaysSo) {
    XServer server = startXServer();
    if (server.display.empty()) {
        if (server.pid > 0) kill(server.pid, SIGKILL);
        GTEST_SKIP() << "no Xvfb to start";
    }
    TempRunDir dir;
    std::vector<std::string> env = lineBufferedOutput();
    env.insert(env.end(),
               {"DISPLAY=" + server.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    GameProcess game = startGameProcess(dir.path(), env);
    // The state loop has started: the window and the audio thread are there.
    std::string started = readOutputUntil(game, "Start Main Switch\n", startTimeoutMs);
    kill(server.pid, SIGKILL);
    waitpid(server.pid, nullptr, 0);
    int status = waitForGameProcess(game, endTimeoutMs);
    std::string out = started + readAllFrom(game.outFd);
    std::string err = readAllFrom(game.errFd);
    ASSERT_NE(out.find("Start Main Switch"), std::string::npos) << out << err;
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(err.find("pentacove: lost the connection to the display"), std::string::npos) << err;
    EXPECT_TRUE(dir.exists("settings.dat"));
}
} // namespace
