// Every way a desktop ends the game goes through its shut-down: hang-up, interrupt, quit and
// terminate signals, and a display that goes away (the X server ending at logout).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/Harness.h"
#include "support/XServer.h"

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

TEST(WaysOut, ALostDisplaySavesTheSettingsAndSaysSo) {
    // An X server of the test's own, ended under the running game.
    XServer server = startXServer();
    if (server.display.empty()) GTEST_SKIP() << "no Xvfb to start";
    TempRunDir dir;
    std::vector<std::string> env = lineBufferedOutput();
    env.insert(env.end(),
               {"DISPLAY=" + server.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    GameProcess game = startGameProcess(dir.path(), env);
    // The state loop has started: the window and the audio thread are there.
    std::string started = readOutputUntil(game, "Start Main Switch\n", startTimeoutMs);
    stopXServer(server);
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
