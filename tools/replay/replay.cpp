// Plays a recorded replay file through the real game, in its window and at its frame pace:
//   cd build/game && ./replay ../../tests/e2e/expected/full-game.replay
#include <cstdio>

#include "app/GameContext.h"
#include "app/GameMain.h"
#include "platform/input/Pad.h"
#include "platform/input/ReplayFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s REPLAY-FILE (run it in the game's directory)\n", argv[0]);
        return 2;
    }
    std::vector<ScriptedPress> presses = readReplay(argv[1]);
    if (presses.empty()) {
        fprintf(stderr, "replay: no presses in %s\n", argv[1]);
        return 2;
    }
    gameContext.handCursor.loadPicture();
    StartOptions options;
    options.scriptedInput = presses;
    return runGame(options);
}
