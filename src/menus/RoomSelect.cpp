// Room select: a cursor over the 36 room labels; the chosen room is played next.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonPump.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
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

void drawFrame(SDL_Surface* background, RoomSelector& cursor) {
    blitImage(background, nullptr, 0, 0);
    drawCentredTextLine("ROOM SELECT", 20, colorBlack);
    char label[16];
    for (int i = 0; i < roomCount; ++i) {
        snprintf(label, sizeof label, "Room %d", i + 1);
        drawTextLine(label, 50 + 82 * (i % 3), 40 + 14 * (i / 3), colorBlack);
    }
    cursor.draw();
    presentFrame();
}

} // namespace

void runRoomSelect() {
    RoomSelector cursor;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    dropOnePendingEvent();
    while (gameContext.gameState == StageSelect) {
        pumpButtons(VolumeButtons::Volume, [&](ButtonEvent event) {
            if (event.down) handlePress(event.button, cursor);
        });
        drawFrame(background, cursor);
    }
    freeImage(background);
}
