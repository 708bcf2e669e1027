// A pair of buttons held together for a while, counted in frames (the handheld's quit).
#pragma once

// Told each frame whether both buttons are down; says yes once, on the frame the pair has
// been held for `frames` frames without a break.
class ComboHold {
  public:
    explicit ComboHold(int frames) : needed(frames) {}
    bool step(bool bothHeld);

  private:
    int needed;
    int held = 0;
};
