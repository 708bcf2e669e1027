// The room maker's command line: --make-rooms FILE --count N --seed S --difficulty D.
#pragma once

#include <cstdint>
#include <string>

struct MakeRoomsCommand {
    bool asked = false; // --make-rooms is on the line
    std::string file;
    int count = 0;
    uint64_t seed = 0;
    int difficulty = 0;
    std::string error; // the one line naming what is wrong; empty when the command is whole
};

// Reads argv[1..argc-1] when it holds --make-rooms; then every option must be one of the four
// (each with its value, as "--count 12" or "--count=12"): a count from 1 to 36, a seed from 0
// to 2^64 - 1 in decimal, a difficulty from 1 to 5.
MakeRoomsCommand parseMakeRoomsCommand(int argc, const char* const argv[]);

// "Usage: pentacove --make-rooms FILE --count N --seed S --difficulty D\n..."
std::string makeRoomsUsage();
