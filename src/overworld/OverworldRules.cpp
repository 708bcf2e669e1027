// The overworld scene's own rules: entering a building and the unrolling bridge.
#include "overworld/OverworldRules.h"

#include "overworld/FigureMotion.h"

namespace {
constexpr int bridgeStep = 5;
} // namespace

EnterOutcome enterPress(int figureState, int figureX, bool hasLeftBuilding) {
    if (figureState != Walking && figureState != Standing) return EnterOutcome{false, false};
    if (figureX >= rightDoorMinX) return EnterOutcome{true, true};
    if (hasLeftBuilding && figureX <= leftDoorMaxX) return EnterOutcome{false, true};
    return EnterOutcome{false, false};
}

int stepBridge(BridgeState& bridge, int imageWidth, int figureX, bool& startSound) {
    startSound = false;
    if (bridge.complete) return imageWidth;
    if (bridge.growing) {
        // The count from before this step is returned, so a picture 12 wide shows 0, 5 and then 12
        // columns, the last step being cut to the full width.
        const int columns = bridge.revealed;
        bridge.revealed += bridgeStep;
        if (bridge.revealed < imageWidth) return columns;
        bridge.complete = true;
        bridge.growing = false;
        return imageWidth;
    }
    // Reached only before the unrolling starts, so the sound is asked for once and walking back
    // afterwards does not halt the bridge.
    if (figureX >= bridgeTriggerX) {
        bridge.growing = true;
        startSound = true;
    }
    return 0;
}
