// The route: the pilot with a list of screens to reach in turn.
#include "ScreenRoute.h"

#include "app/GameContext.h"
#include "platform/input/Pad.h"

ScreenRoute::ScreenRoute(std::vector<int> targetList, std::string password)
    : pilot([this](int button, bool down) {
          appendScriptedInput({{nextFrame, button, down}});
      }),
      targets(std::move(targetList)) {
    pilot.setPassword(std::move(password));
    // targets must not be empty, and front() is read here only after the initialisers have filled
    // the list.
    pilot.setTarget(targets.front());
}

void ScreenRoute::onFrame(int frame) {
    // Set before the pilot is called, because its presses are stamped with nextFrame.
    nextFrame = frame + 1;
    int state = gameContext.gameState;
    if (state != lastState) {
        seen.push_back(state);
        // next stops at the last index: for {Game, Quit}, reaching Game makes it 1 and finished()
        // true.
        if (state == targets[next] && next + 1 < targets.size()) pilot.setTarget(targets[++next]);
        pilot.enterScreen(state, true);
        lastState = state;
        framesInState = 0;
        return;
    }
    pilot.fly(state, ++framesInState);
}
