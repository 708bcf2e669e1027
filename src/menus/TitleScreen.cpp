// The title menu: its cursor, the title music, the volume and the picture-position mode.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/Progress.h"
#include "menus/MenuButtons.h"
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

// The desktop's C: the road entered at the furthest room reached, as its password would enter it
// (a new game's road for room 1).
void continueFromFurthestRoom() {
    int roomNumber = continueRoomNumber(loadFurthestRoom(playerDataFile("progress.txt")));
    if (roomNumber < 0) {
        std::fprintf(stderr, "pentacove: no room reached yet to go on from\n");
        playSound(SoundError);
        return;
    }
    playSound(SoundSelect);
    if (roomNumber > 0) stopMusic();
    gameContext.roomNumber = roomNumber;
    gameContext.gameState = Story;
}

// The desktop's D: today's room, made on the spot, straight into the puzzle room.
void playTodaysRoom() {
    int today = todayDayNumber();
    if (!openDailyRoom(today, today)) {
        playSound(SoundError);
        return;
    }
    playSound(SoundSelect);
    stopMusic();
    gameContext.gameState = Game;
}

struct TitleMenu {
    TitleSelector cursor;
    bool adjustingScreen = false;
};

const ButtonRow<TitleMenu> titleButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown}, {}}, moveUpOrDown},
    chooseRow<TitleMenu>("Choose",
                         [](TitleMenu& menu, int) { chooseEntry(menu.cursor.getSelection()); }),
    {{"Quit the game", {ButtonSelect}, {}}, [](TitleMenu&, int) { gameContext.gameState = Quit; }},
    {{"Move the picture", {ButtonL}, {}, true},
     [](TitleMenu& menu, int) { menu.adjustingScreen = true; }},
    volumeRow<TitleMenu>(),
    {{"Continue", {ButtonContinue}, {}}, [](TitleMenu&, int) { continueFromFurthestRoom(); }},
    {{"Today's room", {ButtonDaily}, {}}, [](TitleMenu&, int) { playTodaysRoom(); }},
};

// The pointer over an entry moves the hand there; a click there chooses it.
bool pointAtEntry(TitleMenu& menu, PointerPlace place) {
    int32_t entry = titleEntryAt(place.y);
    if (entry == 0) return false;
    moveColumnCursorTo(menu.cursor, entry);
    return true;
}

constexpr PointerArea titleEntries = {70, 60, 150, 145};

const PointerRow<TitleMenu> titlePointer[] = {
    {PointerUse::Hover,
     titleEntries,
     {"point", ButtonUp},
     [](TitleMenu& menu, PointerPlace place) {
         pointAtEntry(menu, place);
         return false;
     }},
    {PointerUse::Click, titleEntries, {"click", ButtonA}, pointAtEntry},
};

// With button 10 held, each release of a direction moves the picture on the display (for the
// TV output, where the picture does not fill the screen).
void handleRelease(TitleMenu& menu, int button) {
    if (button == ButtonL) {
        menu.adjustingScreen = false;
        return;
    }
    if (!menu.adjustingScreen) return;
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

std::vector<ButtonWords> titleButtonWords() {
    return wordsOf(titleButtons);
}

std::vector<PointerWords> titlePointerWords() {
    return pointerWordsOf(titlePointer);
}

void runTitleScreen() {
    TitleMenu menu;
    dropOnePendingEvent();
    SDL_Surface* picture = loadImage("./graphics/title.png");
    startTitleMusic();
    while (gameContext.gameState == Title) {
        pumpTable(titleButtons, titlePointer, menu, handleRelease);
        blitImage(picture, nullptr, 0, 0);
        menu.cursor.draw();
        presentFrame();
    }
    freeImage(picture);
}
