// Frame timing of the two-frame fairy, kept free of SDL so it can be tested without a display.
#pragma once

constexpr int fairyFrameWidth = 18;
constexpr int fairyFrameHeight = 22;
constexpr int fairyFrameCount = 2;

// One animation step: the current frame has been shown once more; after ticksPerFrame
// showings the next frame follows, and the last frame turns back into the first.
void advanceFairyFrame(int& tick, int& frame, int ticksPerFrame);

// Left edge of a frame in the fairy's picture, where the frames lie side by side.
inline int fairyFrameLeft(int frame) {
    return fairyFrameWidth * frame;
}
