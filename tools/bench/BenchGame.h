// The game started headless for measuring: a throw-away run directory, SDL's dummy drivers,
// the fake clock, no frame pacing, and the same start-up the game does before its first screen.
#pragma once
#include <functional>
#include <string>

#include "RunDirCopy.h"
#include "app/GameStart.h"

// A temporary directory that links to the built game's content and is the working directory
// while the object lives, so that settings written by a screen never touch the real ones.
class BenchRunDir {
  public:
    BenchRunDir();
    const std::string& path() const { return copy.path(); }

  private:
    WorkingRunDirCopy copy;
};

// How every measured run starts: dummy drivers, scale 1, fake clock, pacing off.
StartOptions benchStartOptions();

// The game's own start-up without the state loop (display, back surface, pad, sounds, music,
// settings, pictures, font), and its shut-down without writing settings. Audio stays closed:
// the mixer runs on its own thread and would blur the cost of the frame being measured.
// `options` may change the drivers, scale, clock and pacing (the window benchmark does).
void startScreens(const StartOptions& options = benchStartOptions());
void stopScreens();

// Runs `run` with standard output sent to /dev/null: the game reports its progress there, and
// a benchmark's output is only its table.
void runQuietly(const std::function<void()>& run);

// The hand cursor loads its picture before main, from the working directory, as in the game:
// a benchmark has to start in the game's directory, and moves there (again) if it was not.
void startInGameDirectory(char** argv);

// This executable's path, and a shell command's standard output without its last newline.
std::string selfPath();
std::string runCommand(const std::string& command);
