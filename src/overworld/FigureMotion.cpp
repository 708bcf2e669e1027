// The player figure's state machine: walking, standing, held, climbing in.
#include "overworld/FigureMotion.h"

const int figureFrameTable[16] = {15, 16, 17, 18, 1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7};

namespace {

constexpr int walkStep = 3;
constexpr int walkCycleLength = 6;
constexpr int climbCycleLength = 4;
constexpr int updatesPerClimbStep = 3;
// The climb ends once the figure has risen to this height at the end of a cycle.
constexpr int enteredHeight = 160;

void advanceWalkCycle(FigureMotion& figure) {
    figure.animIndex += 1;
    if (figure.animIndex >= walkCycleLength) figure.animIndex = 0;
}

void stand(FigureMotion& figure) {
    figure.state = Standing;
    figure.frame = idleFrame(figure.frame);
}

// Takes one step to targetX if the bounds allow it; otherwise the figure stands.
void tryStep(FigureMotion& figure, int targetX, int cycleStart) {
    if (targetX < figure.minX || targetX > figure.maxX) {
        stand(figure);
        return;
    }
    figure.x = targetX;
    figure.frame = figureFrameTable[cycleStart + figure.animIndex];
    figure.state = Walking;
    advanceWalkCycle(figure);
}

bool climb(FigureMotion& figure) {
    bool entered = false;
    figure.stepCounter += 1;
    if (figure.stepCounter == updatesPerClimbStep) {
        figure.stepCounter = 0;
        figure.animIndex += 1;
        figure.y -= 1;
    }
    if (figure.animIndex >= climbCycleLength) {
        figure.animIndex = 0;
        if (figure.y <= enteredHeight) {
            figure.state = Entered;
            entered = true;
        }
    }
    figure.frame = figureFrameTable[enterFramesStart + figure.animIndex];
    return entered;
}

} // namespace

FigureMotion makeFigureMotion(int x, int y, int minX, int maxX) {
    FigureMotion figure;
    figure.x = x;
    figure.y = y;
    figure.minX = minX;
    figure.maxX = maxX;
    return figure;
}

int idleFrame(int frame) {
    if (frame == standingRightFrame || frame == standingLeftFrame) return frame;
    if (frame == heldFrame || (frame >= 1 && frame <= 6)) return standingRightFrame;
    return standingLeftFrame;
}

WalkInput walkTowards(const FigureMotion& figure, int x) {
    if (x < figure.minX) x = figure.minX;
    if (x > figure.maxX) x = figure.maxX;
    if (x <= figure.x - walkStep) return {true, false};
    if (x >= figure.x + walkStep) return {false, true};
    return {false, false};
}

bool stepFigure(FigureMotion& figure, WalkInput input) {
    switch (figure.state) {
    case Walking:
    case Standing:
        // Left wins: while it is held the right button is not looked at.
        if (input.left) {
            tryStep(figure, figure.x - walkStep, walkLeftFramesStart);
        } else if (input.right) {
            tryStep(figure, figure.x + walkStep, walkRightFramesStart);
        } else {
            stand(figure);
        }
        return false;
    case Held:
        figure.frame = heldFrame;
        return false;
    case Entering:
        return climb(figure);
    default:
        return false;
    }
}
