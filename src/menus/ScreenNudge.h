// Moving the picture on the display in steps of two pixels, never past an edge.
#pragma once
#include <cstdint>

struct NudgeArea {
    int pictureWidth;
    int pictureHeight;
    int displayWidth;
    int displayHeight;
};

// Applies the release of direction button 0, 2, 4 or 6 to the offsets; other buttons and
// steps that would cross an edge change nothing. Returns whether the picture moved.
bool nudgeScreenOffset(int button, NudgeArea area, int32_t& offsetX, int32_t& offsetY);
