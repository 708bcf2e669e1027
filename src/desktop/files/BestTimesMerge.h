// Two copies of the best-times file made one: the best of each room's two kinds from both, so
// that a copy saved by another game (another browser tab) never loses a time it kept.
#pragma once
#include <string>

// The file's lines of the best of `kept` and `saved`, each room's hint-free and hinted bests
// taken apart. Damaged lines of either are dropped, as a load of the file drops them.
std::string mergeBestTimesText(const std::string& kept, const std::string& saved);
