// The game started headless for measuring: a throw-away run directory, SDL's dummy drivers,
// the fake clock, no frame pacing, and the same start-up the game does before its first screen.
#pragma once
#include <functional>
#include <string>

// A temporary directory that links to the built game's content and is the working directory
// while the object lives, so that settings written by a screen never touch the real ones.
class BenchRunDir {
  public:
    BenchRunDir();
    ~BenchRunDir();
    const std::string& path() const { return dir; }

  private:
    std::string dir;
    std::string previousDir;
};

// Quiet seams for every measured run: dummy drivers, scale 1, fake clock, pacing off.
void prepareHeadless();

// The shared start-up of the screens (display, back surface, pad, sounds, music, settings,
// pictures, font). Audio stays closed: the mixer runs on its own thread and would blur the
// cost of the frame being measured.
void startScreens();
void stopScreens();

// Runs `run` with standard output sent to /dev/null: the game reports its progress there, and
// a benchmark's output is only its table.
void runQuietly(const std::function<void()>& run);
