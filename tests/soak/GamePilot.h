// Steers the whole game through the pad towards a chosen screen, deciding frame by frame:
// title entries, a typed password, the room list, the overworld walk and a solved room.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "PuzzleAutoplayer.h"

// Where the pilot's presses go: a button pressed (down) or released on the next frame.
using PadAction = std::function<void(int button, bool down)>;

class GamePilot {
  public:
    explicit GamePilot(PadAction act) : act(std::move(act)) {}

    // The screen (a GameState) to reach; Quit leaves the game from the title.
    void setTarget(int state) { targetState = state; }
    int target() const { return targetState; }
    // A room password to take into play; empty: play goes through a new game instead.
    void setPassword(std::string word) { password = std::move(word); }
    // The label chosen on the room select.
    void setRoomChoice(int index) { roomChoice = index; }
    // Rooms above this are left rather than solved (bigger rooms cost the solver more).
    void setHighestSolvedRoom(int room) { highestSolvedRoom = room; }

    // A new screen. `fresh`: the pilot has flown since its first frame, so the screen's
    // cursors and typed letters are where the screen put them.
    void enterScreen(int state, bool fresh);
    // One frame on the current screen, `framesFlown` frames after the pilot took over.
    void fly(int state, int framesFlown);
    bool holdingRight() const { return walking; }

  private:
    void planTitle();
    void planPassword();
    void planRoomSelect();
    void walk(int framesFlown);
    void solve(int framesFlown);
    bool pastPassword() const;
    void tap(int button);

    PadAction act;
    int targetState = 0;
    std::string password;
    int roomChoice = 0;
    int highestSolvedRoom = 6;
    bool freshVisit = false;
    bool walking = false;
    bool planned = false;
    std::vector<int> queued; // taps still to make, one a frame
    PuzzleAutoplayer puzzle;
};
