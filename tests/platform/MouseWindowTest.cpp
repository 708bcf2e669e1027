// The game in a real window on an X server, played with the mouse alone through xdotool: from
// the intro through the title, the story and the first walk into room 1, a wrong move taken
// back by the undo button, the room solved by drags, a click and right clicks. In a window at
// scale 3, and fullscreen on a wide screen where the picture has borders at its sides.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/GameProcess.h"
#include "support/Harness.h"
#include "support/XServer.h"

namespace {

struct WindowCase {
    const char* name;
    const char* screen; // the X server's screen
    std::vector<std::string> args;
    int originX, originY; // where the picture starts in the window
    bool windowManager;   // fullscreen needs one to make the window as large as the screen
};

constexpr const char* windowManager = "/usr/bin/matchbox-window-manager";

class MouseWindow : public testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        if (std::system("command -v xdotool > /dev/null") != 0)
            GTEST_SKIP() << "no xdotool (tools/install-deps.sh installs it)";
        if (GetParam().windowManager && access(windowManager, X_OK) != 0)
            GTEST_SKIP() << "no " << windowManager << " (tools/install-deps.sh installs it)";
        server = startXServer(GetParam().screen);
        if (server.display.empty()) GTEST_SKIP() << "no Xvfb to start";
        if (GetParam().windowManager) startWindowManager();
        std::vector<std::string> env = lineBufferedOutput();
        env.push_back("DISPLAY=" + server.display);
        env.push_back("SDL_AUDIODRIVER=dummy");
        game = startGameProcess(run.path(), env, {}, GetParam().args);
        window = xdotool("search --sync --onlyvisible --name Pentacove");
        window = window.substr(0, window.find('\n'));
    }
    void TearDown() override {
        for (pid_t* pid : {&game.pid, &manager})
            if (*pid > 0) {
                kill(*pid, SIGKILL);
                waitpid(*pid, nullptr, 0);
            }
        stopXServer(server);
    }

    void startWindowManager() {
        manager = fork();
        if (manager != 0) {
            waitRealMilliseconds(300);
            return;
        }
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("DISPLAY", server.display.c_str(), 1);
        execl(windowManager, "matchbox-window-manager", "-use_titlebar", "no",
              static_cast<char*>(nullptr));
        _exit(127);
    }

    std::string xdotool(const std::string& command) {
        std::string line = "DISPLAY=" + server.display + " xdotool " + command;
        std::string out;
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe))
                out += buffer;
            pclose(pipe);
        }
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
    // The pointer to a place of the game's picture; a few frames pass.
    void moveTo(int x, int y) {
        const WindowCase& c = GetParam();
        xdotool("mousemove --window " + window + " " + std::to_string(c.originX + 3 * x) + " " +
                std::to_string(c.originY + 3 * y));
        waitRealMilliseconds(120);
    }
    void button(const char* what, int number = 1) {
        xdotool(std::string(what) + " " + std::to_string(number));
        waitRealMilliseconds(150);
    }
    void clickAt(int x, int y, int number = 1) {
        moveTo(x, y);
        button("click", number);
    }
    static int cellX(int column) { return 40 + 12 * column + 3; }
    static int cellY(int row) { return 34 + 12 * row + 3; }
    void dragCell(int fromColumn, int fromRow, int toColumn, int toRow) {
        moveTo(cellX(fromColumn), cellY(fromRow));
        button("mousedown");
        moveTo((cellX(fromColumn) + cellX(toColumn)) / 2, (cellY(fromRow) + cellY(toRow)) / 2);
        moveTo(cellX(toColumn), cellY(toRow));
        button("mouseup");
    }
    // Reads standard output until `text` has come `times` times in all.
    bool outputReaches(const std::string& text, int times = 1) {
        for (int tries = 0; tries < 100 && count(text) < times; ++tries)
            output += readOutputUntil(game, text, 100);
        return count(text) >= times;
    }
    int count(const std::string& text) const {
        int found = 0;
        for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
            ++found;
        return found;
    }
    // The colour the window shows at a cell of the grid (off its middle mark).
    unsigned long cellColour(int column, int row) {
        Display* x = XOpenDisplay(server.display.c_str());
        if (!x) return 0;
        const WindowCase& c = GetParam();
        XImage* image = XGetImage(x, std::stoul(window), c.originX + 3 * cellX(column),
                                  c.originY + 3 * cellY(row), 1, 1, AllPlanes, ZPixmap);
        unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
        if (image) XDestroyImage(image);
        XCloseDisplay(x);
        return pixel;
    }

    XServer server;
    pid_t manager = -1;
    TempRunDir run;
    GameProcess game;
    std::string window;
    std::string output;
};

TEST_P(MouseWindow, FromTheTitleIntoRoomOneAndThroughItByMouseAlone) {
    ASSERT_FALSE(window.empty()) << "no game window";
    ASSERT_TRUE(outputReaches("Start Main Switch"));
    moveTo(10, 10); // the first motion only says where the pointer is
    clickAt(160, 120);
    ASSERT_TRUE(outputReaches("Start Main Switch", 2)) << "the click ended the intro";
    waitRealMilliseconds(300);
    clickAt(150, 73); // New game
    ASSERT_TRUE(outputReaches("Start Main Switch", 3)) << output;
    // The story's pages, a click each, then the walk's building: the figure walks in.
    for (int page = 0; page < 12 && count("Entered building") == 0; ++page) {
        clickAt(285, 120);
        output += readOutputUntil(game, "Entered building", 300);
    }
    ASSERT_TRUE(outputReaches("File load Success:./levels/level1.lev")) << output;
    waitRealMilliseconds(500);
    clickAt(cellX(0), cellY(15)); // closes the first-run help; on the empty cell it does nothing
    moveTo(cellX(0), cellY(14));
    // The empty grid is a checkerboard: (14, 5) is empty and of the same shade as (13, 6).
    unsigned long yellow = cellColour(13, 6), emptyThere = cellColour(15, 3),
                  emptyHere = cellColour(14, 5);
    ASSERT_NE(yellow, emptyThere);

    dragCell(13, 6, 15, 3); // a wrong move
    moveTo(cellX(0), cellY(14));
    EXPECT_EQ(cellColour(15, 3), yellow) << "the bar was dragged there";
    EXPECT_EQ(cellColour(13, 6), emptyHere);
    clickAt(10, 231); // the undo button
    moveTo(cellX(0), cellY(14));
    EXPECT_EQ(cellColour(13, 6), yellow) << "undo put it back";
    EXPECT_EQ(cellColour(15, 3), emptyThere);

    dragCell(13, 6, 8, 6);       // the bar into the hole's left column
    dragCell(9, 2, 10, 7);       // the red L into its lower right
    clickAt(cellX(5), cellY(6)); // the orange L taken by its top block
    button("click", 3);
    button("click", 3); // turned twice
    moveTo(cellX(9), cellY(7));
    button("click");
    EXPECT_TRUE(outputReaches("Game Ended")) << output;
    kill(game.pid, SIGTERM);
    int status = waitForGameProcess(game, 10000);
    game.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MouseWindow,
    testing::Values(WindowCase{"window", "1024x768x24", {"--scale", "3"}, 0, 0, false},
                    WindowCase{"fullscreen", "1280x720x24", {"--fullscreen"}, 160, 0, true}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });
} // namespace
