// Options: switches for sound effects and music, the volume in percent, settings saved on exit.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <string>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "app/Settings.h"
#include "menus/MenuButtons.h"
#include "menus/OptionsLines.h"
#include "menus/OptionsSelector.h"
#include "platform/Buttons.h"

namespace {

// The flag is flipped before the player is called, so musicOn already holds the new setting when
// playMusic starts the title tune.
void switchMusic() {
    bool wasOn = gameContext.musicOn;
    gameContext.musicOn = !wasOn;
    if (wasOn)
        stopMusic();
    else
        playMusic(TuneTitle);
}

// The select sound follows the new setting: switching sound on is heard, switching it off not.
void chooseLine(int32_t selection) {
    // The cursor rules keep the selection at 1 or 2, so one press flips one switch.
    if (selection == 1) gameContext.soundOn = !gameContext.soundOn;
    if (selection == 2) switchMusic();
    playSound(SoundSelect);
}

struct OptionsMenu {
    OptionsSelector cursor;
};

// Both the running loop and optionsButtonWords read this table, so the words listed for the
// buttons match what the buttons do.
const ButtonRow<OptionsMenu> optionsButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown}, {}}, moveUpOrDown},
    chooseRow<OptionsMenu>("Change",
                           [](OptionsMenu& menu, int) { chooseLine(menu.cursor.getSelection()); }),
    backToTitleRow<OptionsMenu>(),
    volumeRow<OptionsMenu>(),
};

// The two switches' lines, 20 pixels apart from y 40; the volume line below them is no entry.
constexpr PointerArea optionsLines = {90, 38, 140, 20, 1, 2};

// Rows of the area count from 0 but selections from 1: the second line is row 1 and becomes
// selection 2. The hover row drops the true answer, so pointing moves the hand without changing a
// switch.
bool pointAtLine(OptionsMenu& menu, PointerPlace place) {
    moveColumnCursorTo(menu.cursor, place.row + 1);
    return true;
}

const PointerRow<OptionsMenu> optionsPointer[] = {
    {PointerUse::Hover,
     optionsLines,
     {"point", ButtonUp},
     [](OptionsMenu& menu, PointerPlace place) {
         pointAtLine(menu, place);
         return false;
     }},
    {PointerUse::Click, optionsLines, {"click", ButtonA}, pointAtLine},
};

// Passing the whole length as the character count shows the line at once; the story screen passes
// a growing count to the same call to type its text out.
void drawLine(const std::string& text, int x, int y) {
    drawText(gameContext.backSurface, gameContext.font, text.c_str(),
             static_cast<int32_t>(text.size()), x, y, 0, colorBlack);
}

// The lines are rebuilt from gameContext every frame, so a switch or volume change shows without
// any redraw request. Underlining is a setting that stays on until cleared, hence the reset
// straight after the heading.
void drawFrame(SDL_Surface* background, OptionsSelector& cursor) {
    blitImage(background, nullptr, 0, 0);
    int middle = gameContext.backSurface->w / 2;
    setTextUnderlined(true);
    drawLine("OPTIONS", middle - 25, 20);
    setTextUnderlined(false);
    drawLine(soundLine(gameContext.soundOn), middle - 35, 40);
    drawLine(musicLine(gameContext.musicOn), middle - 35, 60);
    drawLine(volumeLine(gameContext.volume), middle - 35, 80);
    cursor.draw();
    presentFrame();
}

} // namespace

std::vector<ButtonWords> optionsButtonWords() {
    return wordsOf(optionsButtons);
}

std::vector<PointerWords> optionsPointerWords() {
    return pointerWordsOf(optionsPointer);
}

// The loop ends once a handler changes gameState, and the settings are then saved once, however
// many changes were made.
void runOptionsScreen() {
    OptionsMenu menu;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    dropOnePendingEvent();
    while (gameContext.gameState == Options) {
        pumpTable(optionsButtons, optionsPointer, menu);
        drawFrame(background, menu.cursor);
    }
    freeImage(background);
    saveSettings();
}
