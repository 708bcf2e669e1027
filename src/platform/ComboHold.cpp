// A pair of buttons held together for a while, counted in frames (the handheld's quit).
#include "platform/ComboHold.h"

bool ComboHold::step(bool bothHeld) {
    // The count goes on past the goal, so a pair still held after it says yes only once.
    held = bothHeld ? held + 1 : 0;
    return held == needed;
}
