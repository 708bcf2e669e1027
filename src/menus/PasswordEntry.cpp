// Password entry: letter grid, typed word, and where an accepted word leads.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "menus/LetterSelector.h"
#include "menus/PasswordTable.h"
#include "menus/TypedWord.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"

namespace {

// Long enough for the complete word to be read before it is judged.
constexpr uint32_t completeWordPauseMs = 250;

void handlePress(int button, LetterSelector& cursor, TypedWord& word) {
    switch (button) {
    case ButtonUp:
        cursor.moveUp();
        break;
    case ButtonLeft:
        cursor.moveLeft();
        break;
    case ButtonDown:
        cursor.moveDown();
        break;
    case ButtonRight:
        cursor.moveRight();
        break;
    case ButtonA:
    case ButtonY:
    case ButtonStickClick:
        word.type(letterAt(cursor.getColumn(), cursor.getRow())[0]);
        playSound(SoundSelect);
        break;
    case ButtonSelect:
    case ButtonB:
    case ButtonX:
        gameContext.gameState = Title;
        break;
    }
}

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
    int found = findPassword(word.text);
    printf("Getlevel : %d\n", found);
    platformDelay(completeWordPauseMs);
    if (found < 0) {
        word.clear();
        playSound(SoundError);
    } else if (found == 0) {
        printf("gamestate = stageSelect\n");
        gameContext.gameState = StageSelect;
    } else {
        gameContext.roomNumber = found;
        gameContext.gameState = Story;
        stopMusic();
    }
}

} // namespace

void runPasswordEntry() {
    TypedWord word;
    LetterSelector cursor;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    dropOnePendingEvent();
    while (gameContext.gameState == Password) {
        pumpButtons(VolumeButtons::Volume, [&](ButtonEvent event) {
            if (event.down) handlePress(event.button, cursor, word);
        });
        drawFrame(background, cursor, word);
        if (word.complete()) judgeWord(word);
    }
    freeImage(background);
}
