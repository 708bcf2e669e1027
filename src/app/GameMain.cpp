// The whole run of the game: start-up, the state loop with its dispatch table, the shut-down.
#include "app/GameMain.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/Screens.h"
#include "desktop/overlays/Overlays.h"
#include "platform/input/Pad.h"

namespace {
void announceSwitchToNextStage() {
    // Room number 0 is the value a fresh context starts with, and it selects the first walk.
    if (gameContext.roomNumber != 0)
        runOverworldScene();
    else
        runFirstWalkScene();
    printf("Return from Next stage Level 1 - 35\n");
}

void announcePuzzle() {
    printf("Starting Game()\n");
    runPuzzleScreen();
}

// Fills slot 6, Quit, so that the later entries keep their indexes; the loop ends before it would
// call this.
void doNothing() {}

// Indexed by GameState.
void (*const screenTable[])() = {
    runTitleScreen,      runStoryScreen,
    runPasswordEntry,    runOptionsScreen,
    runCreditsScreen,    runIntroScreen,
    doNothing,           announcePuzzle,
    runStageClearScreen, announceSwitchToNextStage,
    runRoomSelect,
};
} // namespace

void runStateLoop() {
    while (gameContext.gameState != Quit) {
        printf("Start Main Switch\n");
        int state = gameContext.gameState;
        // The table has entries for 0 to 10 only, so any other value ends the game instead of
        // indexing past it.
        if (state >= Title && state <= StageSelect) {
            setScreenUnderOverlays(state);
            screenTable[state]();
        } else {
            gameContext.gameState = Quit;
        }
        // A screen can overwrite the Quit that quitGame set: the intro's last wipe frame sets
        // Title after taking its buttons. The separate flag restores Quit.
        if (gameQuitAsked()) gameContext.gameState = Quit;
        printf("Main Switch ended\n");
    }
}

int runGame(const StartOptions& options) {
    StartedUpTo reached = startGame(options);
    if (reached == StartedUpTo::Font) runStateLoop();
    shutDownGame(reached, options);
    return 0;
}
