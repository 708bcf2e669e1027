// A recorded game's pad input as a small text file, so that a replay can be rerun and watched.
#pragma once
#include <string>
#include <vector>

#include "platform/input/Pad.h"

// One line per press or release: "frame button down" or "frame button up".
bool writeReplay(const std::string& path, const std::vector<ScriptedPress>& presses);
// Lines that do not read as a press are skipped.
std::vector<ScriptedPress> readReplay(const std::string& path);
