// Reads the game's real window back from its X server (kept apart: Xlib's macros clash with
// the test framework's names).
#pragma once
#include <SDL/SDL.h>

#include <string>
#include <vector>

// The pixels (0xRRGGBB, row by row) of the game's open window, width x height from its corner,
// read over a connection of its own to `display`; empty when the window cannot be read.
std::vector<Uint32> readGameWindow(const std::string& display, int width, int height);
