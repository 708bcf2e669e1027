// The whole run of the game: start-up, the state loop with its dispatch, the shut-down.
#include "app/GameMain.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/PageHooks.h"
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

// Each screen called by name, not through a table: in a browser the build sees every call on
// the way to the game's yields to the page and transforms only those functions.
void runScreen(int state) {
    switch (state) {
    case Title:
        tellPageTitleShown();
        runTitleScreen();
        break;
    case Story:
        runStoryScreen();
        break;
    case Password:
        runPasswordEntry();
        break;
    case Options:
        runOptionsScreen();
        break;
    case Credits:
        runCreditsScreen();
        break;
    case Intro:
        runIntroScreen();
        break;
    case Game:
        announcePuzzle();
        break;
    case StageClear:
        runStageClearScreen();
        break;
    case NextStage:
        announceSwitchToNextStage();
        break;
    case StageSelect:
        runRoomSelect();
        break;
    default:
        break;
    }
}
} // namespace

void runStateLoop() {
    while (gameContext.gameState != Quit) {
        printf("Start Main Switch\n");
        int state = gameContext.gameState;
        if (state >= Title && state <= StageSelect) {
            setScreenUnderOverlays(state);
            runScreen(state);
        } else {
            gameContext.gameState = Quit;
        }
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
