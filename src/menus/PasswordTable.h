// The four-letter passwords: entry 0 opens room select, entry k resumes at room k.
#pragma once

extern const char* const passwordTable[36];

// Index of the entry equal to text (exact, case-sensitive), or -1 when none is.
int findPassword(const char* text);
