// Noticing that the X display has gone away (its server ended, the connection was killed).
#pragma once

// Called once, on the game's thread, when the display connection is lost. It must not return
// into the window system: it does the last orderly steps and ends the process.
void watchForDisplayLoss(void (*onLost)());

// The exit status of a game that lost its display.
constexpr int exitDisplayLost = 3;
