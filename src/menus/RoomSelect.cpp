// Room select: a cursor over the 36 room labels; the chosen room is played next. Rooms the
// player has solved have a small tick left of their label.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "menus/RoomSelector.h"
#include "platform/Buttons.h"

namespace {

constexpr int roomCount = 36;

// Room n is the building after roomNumber n - 1, so the index of the label is stored as it is.
void pickRoom(const RoomSelector& cursor) {
    playSound(SoundSelect);
    gameContext.roomNumber = cursor.roomIndex();
    gameContext.gameState = Story;
    stopMusic();
}

void handlePress(int button, RoomSelector& cursor) {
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
    case ButtonStart:
    case ButtonA:
    case ButtonY:
    case ButtonStickClick:
        pickRoom(cursor);
        break;
    case ButtonSelect:
    case ButtonB:
    case ButtonX:
        gameContext.gameState = Title;
        break;
    }
}

// A tick in the gap left of a label (the cursor sits right of it): two short strokes.
void drawSolvedMark(int labelX, int labelY) {
    SDL_Surface* back = gameContext.backSurface;
    Uint32 green = SDL_MapRGB(back->format, 0, 112, 40);
    int x = labelX - 9, y = labelY + 5;
    for (int step = 0; step < 3; ++step) { // down to the right
        SDL_Rect dot = {Sint16(x + step), Sint16(y + step), 2, 2};
        SDL_FillRect(back, &dot, green);
    }
    for (int step = 1; step < 6; ++step) { // then up to the right
        SDL_Rect dot = {Sint16(x + 2 + step), Sint16(y + 2 - step), 2, 2};
        SDL_FillRect(back, &dot, green);
    }
}

void drawFrame(SDL_Surface* background, RoomSelector& cursor, const BestTimes& times) {
    blitImage(background, nullptr, 0, 0);
    drawCentredTextLine("ROOM SELECT", 20, colorBlack);
    char label[16];
    for (int i = 0; i < roomCount; ++i) {
        snprintf(label, sizeof label, "Room %d", i + 1);
        int x = 50 + 82 * (i % 3), y = 40 + 14 * (i / 3);
        drawTextLine(label, x, y, colorBlack);
        if (roomSolvedBefore(times, i + 1)) drawSolvedMark(x, y);
    }
    cursor.draw();
    presentFrame();
}

} // namespace

void runRoomSelect() {
    RoomSelector cursor;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    BestTimes times = loadBestTimes(playerDataFile("besttimes.txt"));
    dropOnePendingEvent();
    while (gameContext.gameState == StageSelect) {
        pumpButtons(VolumeButtons::Volume, [&](ButtonEvent event) {
            if (event.down) handlePress(event.button, cursor);
        });
        drawFrame(background, cursor, times);
    }
    freeImage(background);
}
