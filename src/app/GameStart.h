// Start-up and shut-down of the game, shared by the game (a replay too), the tests and the
// benchmarks: one options struct says how this run differs from the desktop game.
#pragma once
#include <ctime>
#include <memory>
#include <vector>

#include "platform/Window.h"
#include "platform/input/Pad.h"

struct RoomPack;

// As windowScale: the largest whole scale whose window fits on the desktop (at least 1).
constexpr int fitWindowScale = 0;

// How one run of the game starts. The defaults are the desktop game; tests and benchmarks
// change what they need (headless drivers, no pacing, a fake clock, a forced failure).
struct StartOptions {
    int windowScale = defaultWindowScale;
    bool fullscreen = false;
    bool framePacing = true;
    bool fakeClock = false;
    time_t fakeClockStart = 1000000; // the fake clock's wall-clock second at start-up
    // Button presses and releases at given frames, merged with the devices (empty: none).
    std::vector<ScriptedPress> scriptedInput;
    // SDL drivers; null leaves SDL's own choice (and SDL_VIDEODRIVER / SDL_AUDIODRIVER) alone.
    const char* videoDriver = nullptr;
    const char* audioDriver = nullptr;
    // Forced answers and failures, as on a machine that lacks the part.
    bool tvOutput = false;         // the physical-screen query answers "TV output"
    bool padMissing = false;       // pad 0 does not open
    bool audioFails = false;       // the audio device does not open
    bool fontLibraryFails = false; // the font library does not start
    // The desktop game writes settings.dat (and syncs the file systems) on the way out.
    bool saveSettingsAtEnd = true;
    // Hang-up, interrupt, quit and terminate end the game through its shut-down.
    bool quitOnSignals = true;
    // The window's icon, relative to the data directory (null: the window manager's own).
    const char* windowIcon = nullptr;
    // Pause when the window loses focus (--no-pause-on-focus-loss turns it off).
    bool pauseOnFocusLoss = true;
    // A proven room pack to play (--rooms): the game opens on its room select instead of the
    // intro, and its rooms take the 36 rooms' place. Null: the 36 rooms.
    std::shared_ptr<const RoomPack> roomPack;
    // The room of the day to play (--daily): its day and the day it is opened on (day numbers
    // since 1970-01-01; -1: none). The game opens in its puzzle room instead of the intro.
    int dailyDay = -1;
    int dailyOpenedOn = -1;
    // On a handheld, its screen's size (0 on a desktop): the whole screen at the largest whole
    // scale, the device's button names in the help, Select and Start held to quit.
    int handheldWidth = 0;
    int handheldHeight = 0;
};

// How far the start-up got; the shut-down releases exactly that much.
enum class StartedUpTo {
    Nothing, // SDL, the display or the pad failed: the game cannot run at all
    Display, // everything but the font: the state loop is skipped
    Font,    // everything: the state loop runs
};

// Starts SDL, the display and back surface, the pad, audio, sounds, music, settings, the
// shared pictures and the font, printing each step's line on standard output.
StartedUpTo startGame(const StartOptions& options);

// Releases what startGame started, in the game's order, writing the settings if asked.
void shutDownGame(StartedUpTo reached, const StartOptions& options);

// The window was closed or a quit signal came: the game quits through its normal shut-down,
// from whatever screen or overlay it is on.
void quitGame();
bool gameQuitAsked();
