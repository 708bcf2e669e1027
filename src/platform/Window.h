// The desktop window: the console's picture shown scaled up by a whole factor.
#pragma once
#include <SDL/SDL.h>

// Opens the display for a picture of width x height and returns the surface the game draws
// its frames onto (the console's screen). On a desktop the window is `windowScale` times
// larger and shows that surface with nearest-neighbour pixels.
SDL_Surface* openDisplay(int width, int height, int bitsPerPixel);

// After SDL has closed the window (SDL_Quit): what the window asked SDL for goes with it.
void windowClosed();

// Before SDL starts: the window's pixels are to be scaled nearest-neighbour.
void windowPrepare();

// Shows the game's screen surface in the window (the console's SDL_Flip).
void flipDisplay(SDL_Surface* screen);
// Shows only the rows y to y + rows - 1 of the game's screen surface, the rest of the window
// already showing what the surface holds there.
void showDisplayRows(SDL_Surface* screen, int y, int rows);

void toggleFullscreen();
// Whether the window is fullscreen now (after the player's toggles).
bool windowFullscreen();
// Whether the next openDisplay opens fullscreen (the game starts in a window by default).
void setFullscreen(bool on);
// On a handheld, the size of its screen (0, 0 on a desktop): the picture then fills it at the
// largest whole scale, centred, always fullscreen (platform/HandheldScreen.h).
void setHandheldScreen(int width, int height);

// The desktop default is 3; tests and benchmarks use 1 so that the screen is the window. Both
// are set by the start-up from StartOptions (app/GameStart.h).
constexpr int defaultWindowScale = 3;
void setWindowScale(int scale);
