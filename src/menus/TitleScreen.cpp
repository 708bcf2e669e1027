// The title menu: its cursor, the title music, the volume and the picture-position mode.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "menus/MenuSounds.h"
#include "menus/ScreenNudge.h"
#include "menus/TitleSelector.h"
#include "platform/Buttons.h"

namespace {

constexpr int titleMusic = 0;

void chooseEntry(int32_t selection) {
    playSound(selectSound);
    switch (selection) {
    case 1:
        gameContext.roomNumber = 0;
        gameContext.gameState = Story;
        break;
    case 2:
        gameContext.gameState = Password;
        break;
    case 3:
        gameContext.gameState = Options;
        break;
    case 4:
        gameContext.gameState = Credits;
        break;
    }
}

void handlePress(int button, TitleSelector& cursor, bool& adjustingScreen) {
    switch (button) {
    case ButtonUp:
        cursor.moveUp();
        break;
    case ButtonDown:
        cursor.moveDown();
        break;
    case ButtonStart:
    case ButtonA:
    case ButtonY:
    case ButtonStickClick:
        chooseEntry(cursor.getSelection());
        break;
    case ButtonSelect:
        gameContext.gameState = Quit;
        break;
    case ButtonL:
        adjustingScreen = true;
        break;
    case ButtonVolumeUp:
        volumeUp();
        break;
    case ButtonVolumeDown:
        volumeDown();
        break;
    }
}

// With button 10 held, each release of a direction moves the picture on the display (for the
// TV output, where the picture does not fill the screen).
void handleRelease(int button, bool& adjustingScreen) {
    if (button == ButtonL) {
        adjustingScreen = false;
        return;
    }
    if (!adjustingScreen) return;
    const SDL_Surface* back = gameContext.backSurface;
    const SDL_Surface* display = gameContext.screen;
    NudgeArea area{back->w, back->h, display->w, display->h};
    nudgeScreenOffset(button, area, gameContext.screenOffsetX, gameContext.screenOffsetY);
}

// Keeps whatever tune is already playing; starts the title tune only into silence.
void startTitleMusic() {
    if (gameContext.audioAvailable && gameContext.musicOn && Mix_PlayingMusic() == 0)
        playMusic(titleMusic);
}

} // namespace

void runTitleScreen() {
    TitleSelector cursor;
    SDL_Event event;
    pollEvent(&event);
    SDL_Surface* picture = loadImage("./graphics/title.png");
    startTitleMusic();
    bool adjustingScreen = false;
    while (gameContext.gameState == Title) {
        while (pollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN)
                handlePress(event.jbutton.button, cursor, adjustingScreen);
            else if (event.type == SDL_JOYBUTTONUP)
                handleRelease(event.jbutton.button, adjustingScreen);
        }
        blitImage(picture, nullptr, 0, 0);
        cursor.draw();
        presentFrame();
    }
    freeImage(picture);
}
