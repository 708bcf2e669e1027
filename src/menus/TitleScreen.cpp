// The title menu: its cursor, the title music, the volume and the picture-position mode.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "menus/ScreenNudge.h"
#include "menus/TitleSelector.h"
#include "platform/Buttons.h"

namespace {

void chooseEntry(int32_t selection) {
    playSound(SoundSelect);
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
    if (!musicPlaying()) playMusic(TuneTitle);
}

} // namespace

void runTitleScreen() {
    TitleSelector cursor;
    dropOnePendingEvent();
    SDL_Surface* picture = loadImage("./graphics/title.png");
    startTitleMusic();
    bool adjustingScreen = false;
    while (gameContext.gameState == Title) {
        pumpButtons(VolumeButtons::Volume, [&](ButtonEvent event) {
            if (event.down)
                handlePress(event.button, cursor, adjustingScreen);
            else
                handleRelease(event.button, adjustingScreen);
        });
        blitImage(picture, nullptr, 0, 0);
        cursor.draw();
        presentFrame();
    }
    freeImage(picture);
}
