// A random player for the soak: presses, releases and holds of every button from a fixed seed,
// weighted towards the buttons that lead somewhere, with a pilot that steers once a screen has
// kept it for long; after its frame budget it quits through the title.
#pragma once
#include <array>
#include <cstdint>

#include "GamePilot.h"

// A small generator written out here, so that a seed means the same run on every library.
class SoakRandom {
  public:
    explicit SoakRandom(uint64_t seed) : state(seed) {}
    uint64_t next();
    int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    uint64_t state;
};

class SoakPlayer {
  public:
    SoakPlayer(uint64_t seed, int frameBudget);
    // Called after every presented frame; decides the presses of the next one.
    void onFrame(int frame);
    bool seen(int state) const { return visits[state] > 0; }
    int visitCount(int state) const { return visits[state]; }
    int pilotTakeOvers() const { return takeOvers; }

  private:
    void enterScreen(int state);
    void playRandomly(int state);
    void chooseTarget();
    void act(int button, bool down);
    void releaseAll();

    SoakRandom random;
    GamePilot pilot;
    int budget;
    int nextFrame = 0;
    int lastState = -1;
    int framesInState = 0;
    int patience = 0;         // random frames allowed on this screen before the pilot steers
    int pilotSince = -1;      // frame of this screen on which the pilot took over; -1: random
    bool pilotStreak = false; // the pilot flew the previous screen and has not arrived yet
    bool windingDown = false;
    int targetsChosen = 0;
    int takeOvers = 0;
    std::array<bool, 19> held{};
    std::array<int, 11> visits{};
};
