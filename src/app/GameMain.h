// The whole run of the game: start-up, the state loop and the shut-down.
#pragma once

// Starts everything, runs the screens until the state is Quit, releases everything and
// writes the settings. Always returns 0.
int runGame();

// Test seam: makes the font library's start fail as if it could not be initialised.
void forceTtfFailure(bool fail);
