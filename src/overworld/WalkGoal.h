// Where a click on the walk sends the figure: the place it walks to, and whether it goes into
// the building there (as holding the stick and then pressing enter).
#pragma once
#include "overworld/PlayerFigure.h"
#include "platform/Buttons.h"
#include "platform/input/Pad.h"

struct WalkGoal {
    bool active = false;
    int x = 0;
    bool enter = false;

    // The walk buttons it holds this frame: none when the stick is held (the player takes
    // over and the goal is dropped) or when the figure is there.
    WalkInput lead(const PlayerFigure& figure) {
        if (!active) return {false, false};
        if (padButtonHeld(ButtonLeft) || padButtonHeld(ButtonRight)) {
            active = false;
            return {false, false};
        }
        return figure.walkTowards(x);
    }

    // After the figure's update: true once, when the figure has come to a building it is to
    // enter (the scene then presses enter through its table).
    bool arrived(const PlayerFigure& figure) {
        if (!active || figure.getState() != Standing) return false;
        WalkInput still = figure.walkTowards(x);
        if (still.left || still.right) return false;
        active = false;
        return enter;
    }
};
