// Frame timing of the two-frame fairy.
#include "overworld/FairyFrames.h"

void advanceFairyFrame(int& tick, int& frame, int ticksPerFrame) {
    tick += 1;
    if (tick < ticksPerFrame) return;
    tick = 0;
    frame += 1;
    if (frame == fairyFrameCount) frame = 0;
}
