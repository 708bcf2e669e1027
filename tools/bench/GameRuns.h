// Whole runs of the game through runGame, each in a child process of its own so that its
// start-up is cold and its peak resident memory is its own.
#pragma once
#include <string>

// Child modes (print one result line on standard output):
// start-up to the first presented frame, in microseconds from the process's static start-up
// (under callgrind, instructions are collected up to that frame only).
int runStartupChild();
// the whole road of play by the autoplayer (solver in the same process), writing its replay.
int runAutoplayChild(const std::string& replayPath);
// the same road replayed from its recorded input: the game's own memory, no solver.
int runReplayChild(const std::string& replayPath);

// Parent side: runs this executable in a child mode and returns its result line.
std::string runChild(const std::string& arguments);
