// The start-up in its order, with its progress lines, and the shut-down in its order.
#include "app/GameStart.h"

#include <SDL/SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/Assets.h"
#include "app/ButtonPump.h"
#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/Settings.h"
#include "app/TextCache.h"
#include "desktop/overlays/Overlays.h"
#include "platform/AudioBuffer.h"
#include "platform/Clock.h"
#include "platform/DisplayLoss.h"
#include "platform/Frame.h"
#include "platform/KeyMap.h"
#include "platform/RegularFile.h"
#include "platform/VideoQuery.h"
#include "platform/WindowIcon.h"
#include "platform/WindowScale.h"
#include "platform/input/Pointer.h"
#include "platform/input/QuitSignals.h"

namespace {
bool settingsSavedAtEnd = true;

// The window system is gone, so nothing of SDL's video may run any more: close audio (its
// thread would outlive the process's last steps), save what the player set, and end.
void endAfterDisplayLoss() {
    fprintf(stderr,
            "pentacove: lost the connection to the display; saving the settings and quitting\n");
    Mix_CloseAudio();
    if (settingsSavedAtEnd) saveSettings();
    fflush(stdout);
    sync();
    _exit(exitDisplayLost);
}

bool quitAsked = false;

// Every switch is set on every start, so a run never inherits the one before it.
void applyOptions(const StartOptions& options) {
    quitAsked = false;
    if (options.videoDriver) setenv("SDL_VIDEODRIVER", options.videoDriver, 1);
    if (options.audioDriver) setenv("SDL_AUDIODRIVER", options.audioDriver, 1);
    setWindowScale(options.windowScale);
    setFullscreen(options.fullscreen);
    setFramePacing(options.framePacing);
    useFakeClock(options.fakeClock, options.fakeClockStart);
    forceTvOutput(options.tvOutput);
    forcePadMissing(options.padMissing);
    setScriptedInput(options.scriptedInput);
    setPauseOnFocusLoss(options.pauseOnFocusLoss);
    gameContext.roomPack = options.roomPack;
    gameContext.packCursor = 0;
    if (options.roomPack) gameContext.gameState = StageSelect;
    if (options.dailyDay >= 0 && openDailyRoom(options.dailyDay, options.dailyOpenedOn))
        gameContext.gameState = Game;
    setHandheldScreen(options.handheldWidth, options.handheldHeight);
    setHandheldQuit(options.handheldWidth != 0);
    useHandheldPadNames(options.handheldWidth != 0);
}

// Before the video mode is set: the window's scale when it is to fit the desktop, its icon.
void prepareWindow(const StartOptions& options) {
    if (options.windowScale == fitWindowScale) {
        const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
        setWindowScale(desktop ? fittingScale(desktop->current_w, desktop->current_h, 320, 240)
                               : 1);
    }
    if (options.windowIcon) setWindowIcon(options.windowIcon);
}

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
    hideSystemPointer();
    gameContext.joystick = padOpen(0);
    if (!gameContext.joystick) {
        printf("Failed to open joystick(0)!\n");
        // Nothing more starts: the shut-down of a start that got nowhere frees nothing.
        SDL_FreeSurface(gameContext.backSurface);
        gameContext.backSurface = nullptr;
        forgetSystemPointer();
        SDL_Quit();
        windowClosed();
        return false;
    }
    return true;
}

void startAudio(const StartOptions& options) {
    if (options.audioFails || Mix_OpenAudio(11025, AUDIO_S16LSB, 2, mixerBufferSamples) < 0) {
        gameContext.audioAvailable = false;
        printf("Failed to initialise sound!\n");
        printf("%s\n", SDL_GetError());
    } else {
        printf("Audio Succesfully initialised!\n");
    }
}

// The font library and the font; false skips the state loop.
bool startFont(const StartOptions& options) {
    if (options.fontLibraryFails || TTF_Init() != 0) {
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

void shutDownFromDisplay(const StartOptions& options) {
    SDL_FreeSurface(gameContext.screen);
    gameContext.screen = nullptr;
    Mix_CloseAudio();
    releaseSoundsAndMusic();
    releaseSharedImages();
    if (options.saveSettingsAtEnd) saveSettings();
    if (padOpened(0)) padClose(gameContext.joystick);
    SDL_FreeSurface(gameContext.backSurface);
    gameContext.backSurface = nullptr;
    forgetSystemPointer();
    SDL_Quit();
    windowClosed();
}
} // namespace

StartedUpTo startGame(const StartOptions& options) {
    applyOptions(options);
    settingsSavedAtEnd = options.saveSettingsAtEnd;
    padPrepare();
    windowPrepare();
    if (options.quitOnSignals) catchQuitSignals();
    // The console always has its sound chip; a desktop may have no audio device at all, and
    // then the game must still start and run silent, so audio starts on its own.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        printf("Couldn't initialise SDL!\n");
        fprintf(stderr, "pentacove: %s\n", SDL_GetError());
        return StartedUpTo::Nothing;
    }
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    printf("SDL Succesfully initialized\n");
    prepareWindow(options);
    if (!startDisplayAndPad()) return StartedUpTo::Nothing;
    watchForDisplayLoss(endAfterDisplayLoss);
    startAudio(options);
    loadSounds();
    loadMusic();
    loadSettings();
    loadSharedImages();
    return startFont(options) ? StartedUpTo::Font : StartedUpTo::Display;
}

void shutDownGame(StartedUpTo reached, const StartOptions& options) {
    if (reached == StartedUpTo::Font) {
        // The kept texts belong to the font and the display, which close now.
        forgetRenderedTexts();
        TTF_CloseFont(gameContext.font);
        gameContext.font = nullptr;
        TTF_Quit();
    }
    if (reached != StartedUpTo::Nothing) shutDownFromDisplay(options);
    releaseWindowIcon();
    fflush(stdout);
    // Flushes the file systems, the settings file just written among them.
    if (options.saveSettingsAtEnd) sync();
}

void quitGame() {
    quitAsked = true;
    gameContext.gameState = Quit;
}

bool gameQuitAsked() {
    return quitAsked;
}
