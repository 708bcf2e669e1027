// Headless start-up and shut-down for the benchmarks, and their temporary run directory.
#include "BenchGame.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/Assets.h"
#include "app/GameContext.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/Frame.h"
#include "platform/Pad.h"
#include "platform/VideoQuery.h"
#include "platform/Window.h"

#include "RunDirCopy.h"

namespace fs = std::filesystem;

BenchRunDir::BenchRunDir() {
    dir = makeRunDirCopy(RUN_DIR, "/tmp/pentacove-bench-XXXXXX");
    previousDir = fs::current_path();
    fs::current_path(dir);
}

BenchRunDir::~BenchRunDir() {
    fs::current_path(previousDir);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

void prepareHeadless() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setWindowScale(1);
    setFramePacing(false);
    useFakeClock(true);
}

void startScreens() {
    prepareHeadless();
    resetGameContext();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    SDL_Rect physical;
    gameContext.tvOutput = queryPhysicalScreen(&physical) != 0;
    gameContext.screen = openDisplay(320, 240, 16);
    SDL_PixelFormat* format = gameContext.screen->format;
    gameContext.backSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, format->Rmask,
                                                   format->Gmask, format->Bmask, format->Amask);
    gameContext.joystick = padOpen(0);
    gameContext.audioAvailable = false;
    loadSounds();
    loadMusic();
    loadSettings();
    loadSharedImages();
    TTF_Init();
    gameContext.font = TTF_OpenFont("font.ttf", 25);
    TTF_SetFontStyle(gameContext.font, TTF_STYLE_NORMAL);
}

void stopScreens() {
    if (gameContext.font) TTF_CloseFont(gameContext.font);
    gameContext.font = nullptr;
    TTF_Quit();
    releaseSoundsAndMusic();
    releaseSharedImages();
    SDL_FreeSurface(gameContext.backSurface);
    gameContext.backSurface = nullptr;
    padClose(gameContext.joystick);
    SDL_Quit();
    resetGameContext();
}

void runQuietly(const std::function<void()>& run) {
    fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDOUT_FILENO);
    close(sink);
    run();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}
