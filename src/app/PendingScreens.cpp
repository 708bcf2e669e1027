// Stand-ins for screens still being built: they end the game cleanly instead of looping.
#include <cstdio>

#include "app/GameContext.h"
#include "app/Screens.h"

namespace {
void screenMissing(const char* name) {
    fprintf(stderr, "pentacove: %s is not built yet; quitting\n", name);
    gameContext.gameState = Quit;
}
} // namespace

// A weak definition gives way at link time to an ordinary one of the same name, so a finished
// screen takes over without an edit here and without a duplicate-symbol error. #name turns the
// function's name into the text screenMissing prints.
#define PENDING_SCREEN(name)                                                                       \
    __attribute__((weak)) void name() { screenMissing(#name); }

PENDING_SCREEN(runTitleScreen)
PENDING_SCREEN(runStoryScreen)
PENDING_SCREEN(runPasswordEntry)
PENDING_SCREEN(runOptionsScreen)
PENDING_SCREEN(runCreditsScreen)
PENDING_SCREEN(runIntroScreen)
PENDING_SCREEN(runPuzzleScreen)
PENDING_SCREEN(runStageClearScreen)
PENDING_SCREEN(runOverworldScene)
PENDING_SCREEN(runFirstWalkScene)
PENDING_SCREEN(runRoomSelect)
