// The screens measured, each with the state it needs to show its fullest picture.
#pragma once
#include <string>
#include <vector>

struct ScreenCase {
    const char* name;
    const char* shows;   // what the measured frames have on screen
    int warmUp;          // frames let go by before measuring
    int callgrindFrames; // K for the instruction count (K and 2K frames are run)
    void (*enter)();     // sets the state up and runs the screen until it leaves
};

const std::vector<ScreenCase>& screenCases();
// A screen or one of the parts (PartCases.h) by name.
const ScreenCase* findScreenCase(const std::string& name);
