// The old man's five stories and which room number tells which.
#pragma once
#include <cstdint>

// Pages are separated by '$', lines by a newline.
extern const char* const storyTexts[5];

// The story told at this room number, or -1 when the screen passes straight on.
int storyTextFor(int32_t roomNumber);
