// A throw-away copy of the game's run directory: links to its content, nothing of its settings.
#pragma once
#include <string>

// Makes a new directory from `pattern` (mkdtemp style) holding links to the content of the run
// directory `runDir` (graphics, sounds, music, levels, the font) and returns its path.
std::string makeRunDirCopy(const std::string& runDir, const char* pattern);
