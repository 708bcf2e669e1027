// The end of every presented frame: taps, pacing, and the test seam that watches frames.
#pragma once
#include <SDL/SDL.h>

#include <functional>

// Every speed in the game is counted in frames; on a desktop the frame period keeps movement
// controllable (one cell per frame while a direction is held).
constexpr int framePeriodMs = 40;

// Called by presentFrame after the picture has been shown: the screens' frames and the
// overlays' are counted, watched and paced alike.
void platformFrameDone();

// Frames presented since the counter was last reset.
int presentedFrames();
void resetFrameCounter();

// Pacing is on in the game and off in tests and benchmarks (set by the start-up's options).
void setFramePacing(bool on);

// Test seam: called after every presented frame with the frame's number (0 for the first).
void setFrameObserver(std::function<void(int frame)> observer);
