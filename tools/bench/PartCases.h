// The costs behind a frame, measured alone: presenting, one full-screen picture in its loaded
// format and in the display's, one line of text.
#pragma once
#include <vector>

#include "ScreenCases.h"

const std::vector<ScreenCase>& partCases();
