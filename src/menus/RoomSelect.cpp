// Room select: a cursor over the 36 room labels (or a room pack's); the chosen room is played
// next. Rooms the player has solved have a small tick left of their label.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/RoomInPlay.h"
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

// A pack room is played at once: the story and the walk belong to the 36 rooms.
void pickPackRoom(const RoomSelector& cursor) {
    std::vector<const PackRoom*> labels = packLabels();
    playSound(SoundSelect);
    gameContext.packCursor = cursor.roomIndex();
    gameContext.roomNumber = labels[size_t(cursor.roomIndex())]->number;
    gameContext.gameState = Game;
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

// A pack has no title screen to go back to: the way back leaves the game.
const ButtonRow<RoomMenu> packSelectButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, {}}, moveFourWays},
    chooseRow<RoomMenu>("Play the room", [](RoomMenu& menu, int) { pickPackRoom(menu.cursor); }),
    {{"Leave the game", backButtons, backSpares},
     [](RoomMenu&, int) { gameContext.gameState = Quit; }},
    volumeRow<RoomMenu>(),
};

// A pack the page opened on the title goes back there, to the 36 rooms.
const ButtonRow<RoomMenu> pagePackSelectButtons[] = {
    {{"Move the hand", {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, {}}, moveFourWays},
    chooseRow<RoomMenu>("Play the room", [](RoomMenu& menu, int) { pickPackRoom(menu.cursor); }),
    {{"Back to the title", backButtons, backSpares},
     [](RoomMenu&, int) {
         closePack();
         goToTitle();
     }},
    volumeRow<RoomMenu>(),
};

// The labels as drawn: "Room N" and whether N is solved, for the 36 rooms or the pack's.
struct RoomLabel {
    int number;
    bool solved;
};

std::vector<RoomLabel> roomLabels() {
    std::vector<RoomLabel> labels;
    if (!packInPlay()) {
        BestTimes times = loadBestTimes(playerDataFile("besttimes.txt"));
        for (int room = 1; room <= roomCount; ++room)
            labels.push_back({room, roomSolvedBefore(times, room)});
        return labels;
    }
    for (const PackRoom* room : packLabels())
        labels.push_back({room->number, roomSolvedBefore(loadBestTimes(packRoomTimesFile(*room)),
                                                         roomTimesRoom())});
    return labels;
}

// The labels: three columns 82 pixels apart from x 50, twelve rows 14 apart from y 40.
constexpr PointerArea labelArea = {46, 39, 82, 14, 3, 12};

// A pack's select has fewer labels: the pointer past its last one points at nothing.
bool pointAtLabel(RoomMenu& menu, PointerPlace place) {
    if (packInPlay() && place.row * 3 + place.column >= int(packLabels().size())) return false;
    moveGridCursorTo(menu.cursor, GridPlace{place.column, place.row});
    return true;
}

const PointerRow<RoomMenu> roomSelectPointer[] = {
    {PointerUse::Hover,
     labelArea,
     {"point", ButtonUp},
     [](RoomMenu& menu, PointerPlace place) {
         pointAtLabel(menu, place);
         return false;
     }},
    {PointerUse::Click, labelArea, {"click", ButtonA}, pointAtLabel},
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

void drawFrame(SDL_Surface* background, RoomSelector& cursor,
               const std::vector<RoomLabel>& labels) {
    blitImage(background, nullptr, 0, 0);
    drawCentredTextLine("ROOM SELECT", 20, colorBlack);
    char label[16];
    for (size_t i = 0; i < labels.size(); ++i) {
        snprintf(label, sizeof label, "Room %d", labels[i].number);
        int x = 50 + 82 * int(i % 3), y = 40 + 14 * int(i / 3);
        drawTextLine(label, x, y, colorBlack);
        if (labels[i].solved) drawSolvedMark(x, y);
    }
    cursor.draw();
    presentFrame();
}

} // namespace

std::vector<ButtonWords> roomSelectButtonWords() {
    if (packOpenedOnTitle()) return wordsOf(pagePackSelectButtons);
    return packInPlay() ? wordsOf(packSelectButtons) : wordsOf(roomSelectButtons);
}

std::vector<PointerWords> roomSelectPointerWords() {
    return pointerWordsOf(roomSelectPointer);
}

void runRoomSelect() {
    RoomMenu menu;
    SDL_Surface* background = loadImage("./graphics/paper.png");
    std::vector<RoomLabel> labels = roomLabels();
    if (packInPlay()) menu.cursor.useLabels(int32_t(labels.size()), gameContext.packCursor);
    dropOnePendingEvent();
    while (gameContext.gameState == StageSelect) {
        if (packOpenedOnTitle())
            pumpTable(pagePackSelectButtons, roomSelectPointer, menu);
        else if (packInPlay())
            pumpTable(packSelectButtons, roomSelectPointer, menu);
        else
            pumpTable(roomSelectButtons, roomSelectPointer, menu);
        drawFrame(background, menu.cursor, labels);
    }
    freeImage(background);
}
