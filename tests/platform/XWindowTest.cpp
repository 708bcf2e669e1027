// The picture in a real window on an X server: the back surface three times larger after a
// whole picture, a band of changed rows and unchanged frames are presented, through the
// renderer the window asks SDL for and through the one a player names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "WindowPixels.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/Frame.h"
#include "support/GameProcess.h"
#include "support/Harness.h"
#include "support/XServer.h"

namespace {
constexpr int scale = 3;

// Sets an environment variable for one test, putting back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name(name), had(getenv(name) != nullptr) {
        if (had) previous = getenv(name);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had ? setenv(name, previous.c_str(), 1) : unsetenv(name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name;
    bool had;
    std::string previous;
};

// Rows of many colours, so that a wrong conversion or a misplaced row shows.
void paintRows(int firstRow, int rows, int seed) {
    SDL_Surface* back = gameContext.backSurface;
    for (int y = firstRow; y < firstRow + rows; ++y) {
        auto* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(back->pixels) + y * back->pitch);
        for (int x = 0; x < 320; ++x)
            row[x] = Uint16(x * 37 + y * 101 + seed * 7919);
    }
}

// A colour as the 16-bit picture holds it: SDL widens 16-bit colours for the window in its own
// way (a full green may show as 254), which is not the game's to choose.
Uint32 in16Bits(Uint32 rgb) {
    return rgb & 0xf8fcf8;
}

// The first pixel of the window that is not its back-surface pixel, or "" when all match.
std::string firstMismatch(const std::string& display) {
    std::vector<Uint32> shown = readGameWindow(display, 320 * scale, 240 * scale);
    if (shown.empty()) return "the window could not be read";
    for (int wy = 0; wy < 240 * scale; ++wy) {
        for (int wx = 0; wx < 320 * scale; ++wx) {
            Uint32 pixel = in16Bits(shown[size_t(wy) * 320 * scale + wx]);
            Uint32 drawn = in16Bits(backPixel(wx / scale, wy / scale));
            if (pixel != drawn)
                return "window pixel (" + std::to_string(wx) + ", " + std::to_string(wy) + ") is " +
                       std::to_string(pixel) + ", drawn " + std::to_string(drawn);
        }
    }
    return "";
}

struct Step {
    const char* name;
    std::function<void()> draw;
};

// Every way a frame reaches the window: whole, a band of rows, unchanged, both edge rows.
const Step steps[] = {
    {"a whole new picture", [] { paintRows(0, 240, 1); }},
    {"rows 100 to 119 changed", [] { paintRows(100, 20, 2); }},
    {"nothing changed", [] {}},
    {"the first and last rows changed",
     [] {
         paintRows(0, 1, 3);
         paintRows(239, 1, 3);
     }},
};

struct Case {
    const char* name;
    const char* playerRenderer; // SDL_RENDER_DRIVER as the player set it
    bool fullscreen;
    const char* renderer; // SDL_RENDER_DRIVER once the window is open
};

TEST(XWindow, ShowsTheBackSurfaceThreeTimesLargerThroughTheRendererChosen) {
    XServer server = startXServer();
    if (server.display.empty()) GTEST_SKIP() << "no Xvfb to start";
    ScopedEnv display("DISPLAY", server.display.c_str());
    // Where SDL draws with OpenGL, Mesa draws in software here: its plain rasteriser, not the
    // one that compiles code at run time, which deadlocks with the sanitizers' stack walks.
    ScopedEnv rasteriser("GALLIUM_DRIVER", "softpipe");
    const Case cases[] = {
        {"a window: scaled on the CPU", nullptr, false, "software"},
        {"a window through the player's OpenGL", "opengl", false, "opengl"},
        {"fullscreen: SDL's own choice", nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv renderer("SDL_RENDER_DRIVER", c.playerRenderer);
        StartOptions options = headlessStartOptions();
        options.videoDriver = "x11";
        options.windowScale = scale;
        options.fullscreen = c.fullscreen;
        {
            HeadlessGame game(options);
            ASSERT_NE(gameContext.backSurface, nullptr);
            EXPECT_STREQ(getenv("SDL_RENDER_DRIVER"), c.renderer);
            for (const Step& step : steps) {
                if (c.fullscreen) break;
                step.draw();
                presentFrame();
                // SDL puts off a present that follows the last by less than a display refresh
                // until it next reads events; the game's frames are 40 ms apart.
                waitRealMilliseconds(framePeriodMs);
                SDL_PumpEvents();
                EXPECT_EQ(firstMismatch(server.display), "") << step.name;
            }
        }
        // The game's own choice goes with its window; the player's stays.
        EXPECT_STREQ(getenv("SDL_RENDER_DRIVER"), c.playerRenderer);
    }
    stopXServer(server);
}
} // namespace
