// The desktop game's way in: the command line, the data directory, the player's paths.
#pragma once

// Exit statuses of the desktop build (a lost display is exitDisplayLost, 3).
constexpr int exitDataNotFound = 1;
constexpr int exitBadCommandLine = 2;

// Reads the command line, finds the data and makes it the working directory, sets the
// player's paths and runs the game with the options asked for. Returns the exit status.
int launchGame(int argc, char** argv);
