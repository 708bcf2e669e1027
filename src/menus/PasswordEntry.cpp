// Password entry: letter grid, typed word, and where an accepted word leads.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "menus/LetterSelector.h"
#include "menus/MenuButtons.h"
#include "menus/PasswordTable.h"
#include "menus/TypedWord.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"

namespace {

// Long enough for the complete word to be read before it is judged.
constexpr uint32_t completeWordPauseMs = 250;

struct PasswordMenu {
    TypedWord word;
    LetterSelector cursor;
};

// Only adds the letter; whether the word is now complete is checked by runPasswordEntry after the
// frame is drawn.
void typeLetter(PasswordMenu& menu, int) {
    menu.word.type(letterAt(menu.cursor.getColumn(), menu.cursor.getRow())[0]);
    playSound(SoundSelect);
}

const ButtonRow<PasswordMenu> passwordButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, {}}, moveFourWays},
    {{"Type the letter", {ButtonA, ButtonY}, {ButtonStickClick}}, typeLetter},
    backToTitleRow<PasswordMenu>(),
    volumeRow<PasswordMenu>(),
};

// The letters stand 35 pixels apart from (50, 75); a blank cell after Z is no letter.
constexpr PointerArea letterCells = {45, 70, 35, 35, letterColumns, letterRows};

// Blank cells are refused before the cursor moves. The button rules already keep it off columns 5
// and 6 of row 3, and the pointer must not put it there either.
bool pointAtLetter(PasswordMenu& menu, PointerPlace place) {
    if (isBlankLetterCell(place.column, place.row)) return false;
    moveGridCursorTo(menu.cursor, GridPlace{place.column, place.row});
    return true;
}

const PointerRow<PasswordMenu> passwordPointer[] = {
    {PointerUse::Hover,
     letterCells,
     {"point", ButtonUp},
     [](PasswordMenu& menu, PointerPlace place) {
         pointAtLetter(menu, place);
         return false;
     }},
    {PointerUse::Click, letterCells, {"click", ButtonA}, pointAtLetter},
};

// Letters step by 35 pixels here while the cursor steps by 36, so the two drift apart slightly: Z
// in column 4, row 3 is drawn at (190, 180) and its cursor at (194, 183).
void drawFrame(SDL_Surface* background, LetterSelector& cursor, const TypedWord& word) {
    blitImage(background, nullptr, 0, 0);
    drawCentredTextLine(word.text, 37, colorBlack);
    for (int row = 0; row < letterRows; ++row) {
        for (int column = 0; column < letterColumns; ++column) {
            if (isBlankLetterCell(column, row)) continue;
            drawTextLine(letterAt(column, row), 50 + 35 * column, 75 + 35 * row, colorBlack);
        }
    }
    cursor.draw();
    presentFrame();
}

// A complete word either opens room select, resumes at its room, or is refused and emptied.
void judgeWord(TypedWord& word) {
    // The table index doubles as the destination: -1 is no match, 0 is room select, and 5 would
    // enter the story with roomNumber 5.
    int found = findPassword(word.text);
    printf("Getlevel : %d\n", found);
    platformDelay(completeWordPauseMs);
    // A refused word leaves gameState alone, so the entry loop goes on with an empty word. The
    // other two branches leave the word as it is, because the state change ends the loop.
    if (found < 0) {
        word.clear();
        playSound(SoundError);
    } else if (found == 0) {
        printf("gamestate = stageSelect\n");
        gameContext.gameState = StageSelect;
    } else {
        gameContext.roomNumber = found;
        gameContext.gameState = Story;
        // Room select keeps the current tune. The story screen starts its own only when the room
        // number has a story, so the old one is stopped here.
        stopMusic();
    }
}

} // namespace

std::vector<ButtonWords> passwordButtonWords() {
    return wordsOf(passwordButtons);
}

std::vector<PointerWords> passwordPointerWords() {
    return pointerWordsOf(passwordPointer);
}

// Input, drawing and judging run in this order so that the last letter is already on the display
// when judgeWord pauses; judging before drawFrame would hide it.
void runPasswordEntry() {
    PasswordMenu menu;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    dropOnePendingEvent();
    while (gameContext.gameState == Password) {
        pumpTable(passwordButtons, passwordPointer, menu);
        drawFrame(background, menu.cursor, menu.word);
        if (menu.word.complete()) judgeWord(menu.word);
    }
    freeImage(background);
}
