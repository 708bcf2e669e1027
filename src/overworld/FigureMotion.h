// The player figure's state machine: walking, standing, held, climbing in; free of SDL.
#pragma once

enum PlayerState : int { Walking = 0, Standing = 1, Held = 2, Entering = 3, Entered = 4 };

// Sheet frames with a fixed meaning; the walk and climb cycles are in figureFrameTable.
constexpr int standingRightFrame = 0;
constexpr int standingLeftFrame = 13;
constexpr int heldFrame = 14;

// The climb, walk-right and walk-left cycles lie one after the other in one table.
extern const int figureFrameTable[16];
constexpr int enterFramesStart = 0;
constexpr int walkRightFramesStart = 4;
constexpr int walkLeftFramesStart = 10;

struct FigureMotion {
    int state = Standing;
    int x;
    int y;
    int frame = 0;
    int animIndex = 0;
    int stepCounter = 0;
    int frameWidth = 23;
    int frameHeight = 28;
    int minX;
    int maxX;
};

FigureMotion makeFigureMotion(int x, int y, int minX, int maxX);

// The two walk buttons as held during this update.
struct WalkInput {
    bool left;
    bool right;
};

// The walk buttons that take the figure towards x (kept inside its bounds): none once it
// stands within a step of it.
WalkInput walkTowards(const FigureMotion& figure, int x);

// One update of the state machine. Returns true in the update that finishes the climb.
bool stepFigure(FigureMotion& figure, WalkInput input);

// The frame shown when the figure does not step: it keeps facing the way it last walked.
int idleFrame(int frame);
