// The puzzle room on screen: buttons to actions (PuzzleState.h), their sounds, the clock,
// hints, restarting, leaving and drawing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/RoomInPlay.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/Progress.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"
#include "platform/input/Pad.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/HintDisplay.h"
#include "puzzle/Hud.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/PuzzleState.h"

namespace {

// The room's state as the pure actions take it, from where the game keeps it.
PuzzleState roomState() {
    return {gameContext.board, gameContext.handCursor.place, gameContext.shapeHeld,
            areaRoomNumber()};
}

// The screen's part of every action: its sound, and the stage clear once the room is solved.
void follow(const PuzzleOutcome& outcome) {
    if (outcome.sound) playSound(*outcome.sound);
    if (!outcome.solved) return;
    gameContext.gameState = StageClear;
    playSound(SoundStageEnd);
}

// The shapes go back where the level file has them; the clock and the music go on. Without
// the file nothing changes: a carried shape stays carried rather than left stranded.
void restartRoom() {
    if (!loadLevel()) return;
    restartPuzzle(roomState());
    restartHints();
}

// Picking up and putting down, noted for the hints (which shape was put down last, where the
// carried one came from).
void pickUpOrPutDown() {
    BoardCells before;
    std::memcpy(before, gameContext.board, sizeof before);
    follow(pickUpOrDrop(roomState()));
    notePickUpAction(before);
}

// A pack's rooms are left for the pack's room select: the pack has no title screen. Today's
// room is left for the title.
void leaveToTitle() {
    stopMusic();
    if (dailyInPlay()) {
        closeDailyRoom();
        gameContext.gameState = Title;
        return;
    }
    gameContext.gameState = packInPlay() ? StageSelect : Title;
}

using Room = NoScreenState;

// The stick has no handler: the held directions move the shape or the hand each frame. R is
// free in the room, so the console asks for hints with it too.
const ButtonRow<Room> puzzleButtons[] = {
    {{"Move",
      {ButtonUp, ButtonDown, ButtonLeft, ButtonRight},
      {ButtonUpLeft, ButtonDownLeft, ButtonDownRight, ButtonUpRight}},
     nullptr},
    {{"Pick up, put down", {ButtonA, ButtonStickClick}, {}}, [](Room&, int) { pickUpOrPutDown(); }},
    {{"Turn", {ButtonB}, {}}, [](Room&, int) { follow(turnCarriedShape(roomState())); }},
    {{"Mirror top-bottom", {ButtonX}, {}},
     [](Room&, int) { follow(mirrorCarriedShape(roomState(), FlipAxis::TopBottom)); }},
    {{"Mirror left-right", {ButtonY}, {}},
     [](Room&, int) { follow(mirrorCarriedShape(roomState(), FlipAxis::LeftRight)); }},
    {{"Hint", {ButtonHint, ButtonR}, {}}, [](Room&, int) { askForHint(); }},
    {{"Restart the room", {ButtonStart}, {}}, [](Room&, int) { restartRoom(); }},
    {{"Leave the room", {ButtonSelect}, {}}, [](Room&, int) { leaveToTitle(); }},
    volumeRow<Room>(),
};

void takeButtons() {
    Room room;
    pumpTable(puzzleButtons, room);
}

// The held directions of this frame move the carried shape, then the hand (hidden while a
// shape is carried, so only one of them moves).
void moveWithHeldDirections() {
    bool held[directionButtons];
    for (int button = 0; button < directionButtons; ++button)
        held[button] = padButtonHeld(button);
    moveCarriedShape(roomState(), held);
    stepPuzzleHand(roomState(), held);
}

void enterRoom() {
    printf("Game Started\n");
    printf("Game Started 2\n");
    printf("Game Started 3\n");
    printf("Game Started 4\n");
    printf("Game Started 5\n");
}

void drawRoom(SDL_Surface* background) {
    blitImage(background, nullptr, 0, 0);
    drawHud();
    drawBoard();
    drawHints();
    gameContext.handCursor.draw();
}

// The furthest room of the 36 reached, for a continue from the title (a pack's rooms are not
// on the road).
void noteRoadRoom(int room) {
    if (!packInPlay()) noteRoomReached(playerDataFile("progress.txt"), room);
}

// The time the stopped clock shows, kept when it is the room's best.
void keepRoomTime() {
    int seconds = gameContext.roomClockTime - gameContext.roomStartTime;
    if (dailyInPlay()) {
        keepDailyTime(seconds, gameContext.roomHinted);
        return;
    }
    gameContext.lastSolve =
        keepSolveTime(roomTimesFile(), roomTimesRoom(), seconds, gameContext.roomHinted);
    gameContext.lastSolve.room = gameContext.roomNumber;
    // Solved, the player has come to the next room's door.
    noteRoadRoom(std::min(gameContext.roomNumber + 1, 36));
}

} // namespace

std::vector<ButtonWords> puzzleButtonWords() {
    return wordsOf(puzzleButtons);
}

void runPuzzleScreen() {
    enterRoom();
    SDL_Surface* background = loadImage("./graphics/roombackground.png");
    printf("Game Started 6\n");
    noteRoadRoom(gameContext.roomNumber);
    loadLevel();
    restartPuzzle(roomState());
    srand(static_cast<unsigned>(platformTime()));
    gameContext.roomStartTime = static_cast<int32_t>(platformTime());
    gameContext.roomHinted = false;
    gameContext.lastSolve = SolveRecord{};
    startHints();
    playMusic(rand() % 2 == 0 ? TuneGame1 : TuneGame2);
    dropOnePendingEvent();

    while (gameContext.gameState == Game) {
        takeButtons();
        moveWithHeldDirections();
        updateHints();
        gameContext.roomClockTime = static_cast<int32_t>(platformTime());
        drawRoom(background);
        presentFrame();
    }
    stopHints();
    if (gameContext.gameState == StageClear) keepRoomTime();
    freeImage(background);
    printf("Game Ended\n");
}
