// The three lines of the options screen, built from the settings they show.
#pragma once
#include <cstdint>
#include <string>

std::string soundLine(bool soundOn);
std::string musicLine(bool musicOn);
// The volume as a whole percentage of the mixer's full 128, rounded down.
std::string volumeLine(int32_t volume);
