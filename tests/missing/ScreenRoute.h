// A short scripted game: the pilot takes the game to each screen of a list in turn, the last
// one Quit, so that a test knows which screens (and so which files) a run passed through.
#pragma once
#include <string>
#include <vector>

#include "GamePilot.h"

class ScreenRoute {
  public:
    // `password`: play starts from this room password instead of a new game.
    ScreenRoute(std::vector<int> targets, std::string password = "");
    // Called after every presented frame; decides the presses of the next one.
    void onFrame(int frame);
    // Every target but Quit was reached, in order.
    bool finished() const { return next + 1 >= targets.size(); }
    const std::vector<int>& screensSeen() const { return seen; }

  private:
    GamePilot pilot;
    std::vector<int> targets;
    size_t next = 0;
    int nextFrame = 0;
    int lastState = -1;
    int framesInState = 0;
    std::vector<int> seen;
};
