// Room select: a cursor over the 36 room labels; the chosen room is played next. Rooms the
// player has solved have a small tick left of their label.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "menus/MenuButtons.h"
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

struct RoomMenu {
    RoomSelector cursor;
};

const ButtonRow<RoomMenu> roomSelectButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, {}}, moveFourWays},
    chooseRow<RoomMenu>("Play the room", [](RoomMenu& menu, int) { pickRoom(menu.cursor); }),
    backToTitleRow<RoomMenu>(),
    volumeRow<RoomMenu>(),
};

// The labels: three columns 82 pixels apart from x 50, twelve rows 14 apart from y 40.
constexpr PointerArea roomLabels = {46, 39, 82, 14, 3, 12};

bool pointAtLabel(RoomMenu& menu, PointerPlace place) {
    moveGridCursorTo(menu.cursor, GridPlace{place.column, place.row});
    return true;
}

const PointerRow<RoomMenu> roomSelectPointer[] = {
    {PointerUse::Hover,
     roomLabels,
     {"point", ButtonUp},
     [](RoomMenu& menu, PointerPlace place) {
         pointAtLabel(menu, place);
         return false;
     }},
    {PointerUse::Click, roomLabels, {"click", ButtonA}, pointAtLabel},
};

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

std::vector<ButtonWords> roomSelectButtonWords() {
    return wordsOf(roomSelectButtons);
}

std::vector<PointerWords> roomSelectPointerWords() {
    return pointerWordsOf(roomSelectPointer);
}

void runRoomSelect() {
    RoomMenu menu;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    BestTimes times = loadBestTimes(playerDataFile("besttimes.txt"));
    dropOnePendingEvent();
    while (gameContext.gameState == StageSelect) {
        pumpTable(roomSelectButtons, roomSelectPointer, menu);
        drawFrame(background, menu.cursor, times);
    }
    freeImage(background);
}
