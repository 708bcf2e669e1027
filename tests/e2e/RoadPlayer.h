// A player for the whole road of play: it watches every presented frame and, when steering,
// decides the pad presses of the next one, screen by screen, and records them as a replay.
// Without steering it only watches a replay played from its file.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "PuzzleAutoplayer.h"
#include "platform/input/Pad.h"

struct RoadPlan {
    std::vector<int> titleChoices; // title entries to choose on successive visits; then quit
    std::string password;          // typed on the password screen
    int roomSelectIndex = 0;       // label index chosen on the room select
    int leaveAfterRoom = 0;        // leave to the title from this room's stage clear (0: never)
};

class RoadPlayer {
  public:
    RoadPlayer(RoadPlan plan, bool steering) : plan(std::move(plan)), steering(steering) {}

    // Called after every presented frame with its number.
    void onFrame(int frame);

    // Rooms solved, with the room number of each at its stage clear.
    const std::vector<int>& solvedRooms() const { return solved; }
    // Every press and release the player made, in order: the replay.
    const std::vector<ScriptedPress>& recording() const { return recorded; }
    // Told once per overworld visit, once the spaceship has passed the password, with the room
    // number the scene started with.
    std::function<void(int room)> onPasswordShown;
    std::vector<std::string> problems;
    // Told after every frame with the state and how many frames it has been on show.
    std::function<void(int state, int framesInState)> onScreen;

  private:
    void watch(int state);
    void decide(int state);
    void queueTitle();
    void queuePassword();
    void queueRoomSelect();
    void playPuzzle();
    void walkOverworld();
    void tap(int button);
    void press(int button, bool down);

    RoadPlan plan;
    bool steering;
    PuzzleAutoplayer puzzle;
    std::vector<int> queued; // taps still to make, one a frame
    std::vector<ScriptedPress> recorded;
    std::vector<int> solved;
    int lastState = -1;
    int framesInState = 0;
    int nextFrame = 0;
    size_t titleVisits = 0;
    bool holdingRight = false;
    int sceneRoom = 0;
};
