// The credits text, typed out by the credits screen.
#pragma once

// Ten lines, the ninth empty, none longer than 36 characters.
extern const char* const creditsText;
