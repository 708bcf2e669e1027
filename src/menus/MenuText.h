// Single-line texts of the paper screens, rendered, blitted and freed at once.
#pragma once

// Draws text in black with its top-left corner at (x, y) of the back surface.
void blitBlackText(const char* text, int x, int y);
// Draws text in black centred across the back surface, halves rounded down.
void blitCentredBlackText(const char* text, int y);
