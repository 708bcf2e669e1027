// The overworld scene's own rules: entering a building, the bridge, the fairy, the password.
#pragma once

// Where the buildings' doors are: the figure must stand beyond these to go in.
constexpr int rightDoorMinX = 266;
constexpr int leftDoorMaxX = 31;

// What an enter press does. The room advances only for the right building; the left one
// replays the room. Presses while the figure is held or already climbing are ignored, so one
// entry can never advance the room twice.
struct EnterOutcome {
    bool advanceRoom;
    bool startClimb;
};
EnterOutcome enterPress(int figureState, int figureX, bool hasLeftBuilding);

// The bridge over the gap: it starts unrolling once the figure comes near, 5 columns a frame.
constexpr int bridgeX = 111;
constexpr int bridgeY = 188;
constexpr int bridgeTriggerX = 93;

struct BridgeState {
    bool growing = false;
    bool complete = false;
    int revealed = 0;
};

// One frame of the bridge: returns how many of its left columns to draw (0 for none) and
// sets startSound in the frame it starts to unroll.
int stepBridge(BridgeState& bridge, int imageWidth, int figureX, bool& startSound);

// The fairy's place on the path; the figure touches her when its right edge reaches her.
constexpr int fairyX = 172;
constexpr int fairyY = 160;
inline bool touchesFairy(int figureX, int figureWidth) {
    return figureX + figureWidth >= fairyX;
}

// The password text is centred at the top and shown once the spaceship has passed its left
// edge.
constexpr int passwordY = 25;
inline int passwordLeft(int textWidth) {
    return 160 - textWidth / 2;
}
inline bool passwordShown(int textWidth, int spaceshipX) {
    return passwordLeft(textWidth) < spaceshipX;
}
