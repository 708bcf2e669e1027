// The console's physical-screen query, which tells the built-in screen from the TV output.
#pragma once
#include <SDL/SDL.h>

// Returns 1 for the interlaced TV output, 0 for the built-in screen, -1 without video.
// A desktop always has the built-in screen unless a test forces the TV answer.
int queryPhysicalScreen(SDL_Rect* size);
// Set by the start-up from StartOptions (app/GameStart.h).
void forceTvOutput(bool tv);
