// Running the real game headless in tests: a temporary run directory, SDL's dummy drivers,
// the shared assets as at start-up, a fake clock and a scripted pad.
#pragma once
#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "platform/Buttons.h"
#include "platform/input/Pad.h"
#include "support/RunDirCopy.h"

// A temporary copy of the run directory (links to its content), made the working directory
// for the object's lifetime. Files written there (settings.dat) vanish with it.
class TempRunDir {
  public:
    TempRunDir();
    const std::string& path() const { return dir; }
    // Removes one piece of content (e.g. "graphics/hand.png") from this copy only.
    void removeContent(const std::string& relativePath);
    void writeFile(const std::string& relativePath, const std::string& text);
    std::string readFile(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;

  private:
    WorkingRunDirCopy copy;
    const std::string& dir;
};

// Scripted presses for the pad, built up frame by frame (frame 0 is the first frame a screen
// presents; presses given for a frame arrive before that frame is drawn).
class ScriptedPad {
  public:
    ScriptedPad& press(int frame, int button);
    ScriptedPad& release(int frame, int button);
    ScriptedPad& tap(int frame, int button);                      // press and release
    ScriptedPad& hold(int firstFrame, int lastFrame, int button); // held for those frames
    void install() const;                                         // hands it to the pad
    std::vector<ScriptedPress> inFrameOrder() const;              // as the pad takes them
  private:
    std::vector<ScriptedPress> presses;
};

// How every test starts the game: SDL's dummy drivers, window scale 1, no frame pacing, the fake
// clock. Change a field for a forced failure or the TV output.
StartOptions headlessStartOptions();

// The game's own start-up without the state loop: SDL, display, back surface, pad, audio,
// sounds, music, settings, shared pictures and font. The destructor runs the game's shut-down
// (without writing settings) and resets the game context.
class HeadlessGame {
  public:
    explicit HeadlessGame(StartOptions options = headlessStartOptions());
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    // Stops any screen after this many frames (the test then fails).
    void setFrameLimit(int frames);
    bool frameLimitHit() const;

  private:
    TempRunDir runDir;
    StartOptions options;
    StartedUpTo reached;
};

// Frames presented since the last resetFrames().
int framesPresented();
void resetFrames();

// Calls `look` after every presented frame (frame numbers from 0 since resetFrames()).
void watchFrames(std::function<void(int frame)> look);

// A copy of the back surface (the caller frees it).
SDL_Surface* copyBackSurface();
Uint32 backPixel(int x, int y); // as red << 16 | green << 8 | blue
bool savePng(SDL_Surface* surface, const std::string& path);

// A key going down or up, as the keyboard sends it, read at the pad's next poll.
void pushKey(SDLKey key, bool down);

// Everything the function prints on standard output.
std::string captureStdout(const std::function<void()>& run);

// Indices of the sounds asked for (played or not), in order, since the last clear.
const std::vector<int>& requestedSounds();
void clearRequestedSounds();

// Runs the whole game (start-up to shut-down) in the current working directory (make it a
// TempRunDir) with the headless start options and the given pad script; returns its standard
// output. An audio driver that does not exist makes the audio device fail to open.
struct WholeGameOptions {
    int frameLimit = 100000;
    std::function<void(int frame)> watch; // called after every presented frame
    StartOptions start = headlessStartOptions();
};
std::string runWholeGame(const ScriptedPad& pad, WholeGameOptions options = {});
