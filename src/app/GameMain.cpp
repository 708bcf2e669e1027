// Start-up, the state loop with its dispatch table, and the shut-down in its order.
#include "app/GameMain.h"

#include <SDL/SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/Assets.h"
#include "app/GameContext.h"
#include "app/RegularFile.h"
#include "app/Screens.h"
#include "app/Settings.h"
#include "platform/DisplayLoss.h"
#include "platform/Pad.h"
#include "platform/QuitSignals.h"
#include "platform/VideoQuery.h"
#include "platform/Window.h"

namespace {
bool ttfFailureForced = false;

void announceSwitchToNextStage() {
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

void doNothing() {}

// Indexed by GameState.
void (*const screenTable[])() = {
    runTitleScreen,   runStoryScreen,       runPasswordEntry,   runOptionsScreen,
    runCreditsScreen, runIntroScreen,       doNothing,          announcePuzzle,
    runStageClearScreen, announceSwitchToNextStage, runRoomSelect,
};

void runStateLoop() {
    while (gameContext.gameState != Quit) {
        printf("Start Main Switch\n");
        int state = gameContext.gameState;
        if (state >= Title && state <= StageSelect)
            screenTable[state]();
        else
            gameContext.gameState = Quit;
        if (quitRequested()) gameContext.gameState = Quit;
        printf("Main Switch ended\n");
    }
}
} // namespace

namespace {
// Display, back surface and pad. False when the game cannot start at all.
bool startDisplayAndPad() {
    SDL_Rect physical;
    gameContext.tvOutput = queryPhysicalScreen(&physical) != 0;
    int width = gameContext.tvOutput ? 360 : 320;
    int height = gameContext.tvOutput ? 288 : 240;
    gameContext.screen = openDisplay(width, height, 16);
    if (!gameContext.screen) {
        printf("Failed to Set Videomode %dx%dx32\n", 320, 240);
        SDL_Quit();
        return false;
    }
    SDL_PixelFormat* format = gameContext.screen->format;
    gameContext.backSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, format->Rmask,
                                                   format->Gmask, format->Bmask, format->Amask);
    printf("Succesfully Set %dx%dx16\n", 320, 240);
    SDL_ShowCursor(0);
    gameContext.joystick = padOpen(0);
    if (!gameContext.joystick) {
        printf("Failed to open joystick(0)!\n");
        SDL_Quit();
        return false;
    }
    return true;
}

void startAudio() {
    if (Mix_OpenAudio(11025, AUDIO_S16LSB, 2, 64) < 0) {
        gameContext.audioAvailable = false;
        printf("Failed to initialise sound!\n");
        printf("%s\n", SDL_GetError());
    } else {
        printf("Audio Succesfully initialised!\n");
    }
}

// The font library and the font; false skips the state loop.
bool startFont() {
    if (ttfFailureForced || TTF_Init() != 0) {
        printf("Failed to initialize TTF\n");
        return false;
    }
    printf("Succesfully initialized TTF\n");
    gameContext.font = isRegularFile("font.ttf") ? TTF_OpenFont("font.ttf", 25) : nullptr;
    if (!gameContext.font) {
        printf("Failed to Load font\n");
        TTF_Quit();
        return false;
    }
    printf("Succesfully Loaded font\n");
    TTF_SetFontStyle(gameContext.font, TTF_STYLE_NORMAL);
    return true;
}

void shutDownFromDisplay() {
    SDL_FreeSurface(gameContext.screen);
    gameContext.screen = nullptr;
    Mix_CloseAudio();
    releaseSoundsAndMusic();
    releaseSharedImages();
    saveSettings();
    if (padOpened(0)) padClose(gameContext.joystick);
    SDL_Quit();
}

void quitFromWindow() { gameContext.gameState = Quit; }

// The window system is gone, so nothing of SDL's video may run any more: close audio (its
// thread would outlive the process's last steps), save what the player set, and end.
void endAfterDisplayLoss() {
    fprintf(stderr, "pentacove: lost the connection to the display; saving the settings and quitting\n");
    Mix_CloseAudio();
    saveSettings();
    fflush(stdout);
    sync();
    _exit(exitDisplayLost);
}
} // namespace

int runGame() {
    padPrepare();
    setQuitHandler(quitFromWindow);
    catchQuitSignals();
    // The console always has its sound chip; a desktop may have no audio device at all, and
    // then the game must still start and run silent, so audio starts on its own.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        printf("Couldn't initialise SDL!\n");
        fprintf(stderr, "pentacove: %s\n", SDL_GetError());
    } else {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        printf("SDL Succesfully initialized\n");
        if (startDisplayAndPad()) {
            watchForDisplayLoss(endAfterDisplayLoss);
            startAudio();
            loadSounds();
            loadMusic();
            loadSettings();
            loadSharedImages();
            if (startFont()) {
                runStateLoop();
                TTF_CloseFont(gameContext.font);
                gameContext.font = nullptr;
                TTF_Quit();
            }
            shutDownFromDisplay();
        }
    }
    fflush(stdout);
    // Flushes the file systems, the settings file just written among them.
    sync();
    return 0;
}

void forceTtfFailure(bool fail) { ttfFailureForced = fail; }
