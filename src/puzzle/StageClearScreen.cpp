// The stage-clear screen: the solved room under the stage-clear frame, with the stopped clock.
#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/Hud.h"

namespace {

constexpr int frameLeft = 36, frameTop = 109;

// Both ways out silence the room: the game tune and the last effects on channels 0 and 1.
void leaveStageClear(GameState next) {
    stopSounds();
    stopMusic();
    gameContext.gameState = next;
}

void handleButton(int button, bool& frameShown) {
    switch (button) {
    case ButtonStart:
    case ButtonA:
    case ButtonY:
        leaveStageClear(Story);
        break;
    case ButtonSelect:
        leaveStageClear(Title);
        break;
    case ButtonL:
    case ButtonR:
    case ButtonB:
    case ButtonX:
        frameShown = !frameShown;
        break; // to see the whole finished board
    default:
        break;
    }
}

} // namespace

void runStageClearScreen() {
    dropOnePendingEvent();
    if (gameContext.gameState != StageClear) return;
    bool frameShown = true;
    while (gameContext.gameState == StageClear) {
        pumpButtons(VolumeButtons::Volume, [&frameShown](ButtonEvent event) {
            if (event.down) handleButton(event.button, frameShown);
        });
        // The clock is not sampled here: the time shown is the time the room took.
        blitImage(gameContext.roomBackground, nullptr, 0, 0);
        drawHud();
        drawBoard();
        if (frameShown) blitImage(gameContext.stageClearFrame, nullptr, frameLeft, frameTop);
        presentFrame();
    }
}
