// The whole run of the game: start-up, the state loop and the shut-down.
#pragma once

#include "app/GameStart.h"

// Starts everything, runs the screens until the state is Quit, releases everything and
// writes the settings (as the options say). Always returns 0.
int runGame(const StartOptions& options = StartOptions{});

// Runs the screens until the state is Quit.
void runStateLoop();
