// The one game context, built before main (its hand cursor loads its picture then).
#include "app/GameContext.h"

#include <cstring>

// Holds the one shared context and the two text colours, and resets the context member by member.
// The reset only overwrites the raw pointers and frees nothing behind them, so surfaces, sounds,
// font and pad must be released first.
GameContext gameContext;

const SDL_Color colorWhite = {255, 255, 255, 0};
const SDL_Color colorBlack = {0, 0, 0, 0};

void resetGameContext() {
    GameContext& c = gameContext;
    c.volume = 128;
    c.soundOn = c.musicOn = true;
    c.screenOffsetX = c.savedScreenX = 20;
    c.screenOffsetY = c.savedScreenY = 24;
    c.gameState = Intro;
    c.audioAvailable = true;
    c.tvOutput = false;
    c.screen = c.backSurface = nullptr;
    c.font = nullptr;
    c.joystick = nullptr;
    memset(c.sounds, 0, sizeof c.sounds);
    memset(c.music, 0, sizeof c.music);
    memset(c.blockImages, 0, sizeof c.blockImages);
    memset(c.borderImages, 0, sizeof c.borderImages);
    c.roomBackground = c.stageClearFrame = c.bridgeImage = nullptr;
    c.roomNumber = 0;
    clearBoard(c.board);
    c.shapeHeld = false;
    c.roomStartTime = c.roomClockTime = 0;
    // The cursor object is kept, not rebuilt; only its position and visibility are set.
    c.handCursor.setPosition(0, 0);
    c.handCursor.show();
    c.roomHinted = false;
    c.lastSolve = SolveRecord{};
    c.roomPack.reset();
    c.packCursor = 0;
    c.packOpenedOnTitle = false;
    // Day 0 is a real date, 1970-01-01, so -1 marks no day.
    c.dailyDay = c.dailyOpenedOn = -1;
    c.lastDaily = DailyResult{};
}
