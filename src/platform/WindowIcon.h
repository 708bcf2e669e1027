// The picture the window manager shows for the game's window.
#pragma once

// Sets the window's icon from a picture file; SDL must be started and the video mode not yet
// set. A missing picture leaves the window manager's own icon and says so on standard error.
void setWindowIcon(const char* path);
// Frees the icon's picture (after SDL_Quit).
void releaseWindowIcon();
