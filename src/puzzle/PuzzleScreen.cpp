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
#include "app/PointerTable.h"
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
#include "puzzle/PointerHand.h"
#include "puzzle/PuzzleState.h"
#include "puzzle/RoomUndo.h"
#include "puzzle/UndoButton.h"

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

// What the room keeps while it is played: its moves to take back and the pointer's hand.
struct Room {
    RoomUndo undo;
    PointerHand pointer;
};

// The shapes go back where the level file has them; the clock and the music go on. Without
// the file nothing changes: a carried shape stays carried rather than left stranded.
void restartRoom(Room& room) {
    if (!loadLevel()) return;
    restartPuzzle(roomState());
    restartHints();
    room.undo.clear();
}

// Picking up and putting down, noted for the hints (which shape was put down last, where the
// carried one came from) and for undo.
void pickUpOrPutDown(Room& room) {
    BoardCells before;
    std::memcpy(before, gameContext.board, sizeof before);
    HandPlace hand = gameContext.handCursor.place;
    bool wasCarrying = gameContext.shapeHeld;
    follow(pickUpOrDrop(roomState()));
    notePickUpAction(before);
    if (!wasCarrying && gameContext.shapeHeld) {
        room.undo.notePickUp(before, hand);
        room.pointer.pickedUp(roomState());
    }
    if (wasCarrying && !gameContext.shapeHeld) room.undo.notePutDown();
}

// A turn or a mirror of the carried shape, noted for undo when it happened.
void changeCarried(Room& room, PuzzleOutcome (*action)(PuzzleState), SoundId done) {
    BoardCells before;
    std::memcpy(before, gameContext.board, sizeof before);
    PuzzleOutcome outcome = action(roomState());
    follow(outcome);
    if (outcome.sound != done) return;
    room.undo.noteChange(before, gameContext.board, done);
}

void turn(Room& room) {
    changeCarried(room, turnCarriedShape, SoundRotate);
    if (gameContext.shapeHeld) room.pointer.turned(gameContext.board);
}

template <FlipAxis axis> void mirror(Room& room) {
    changeCarried(
        room, [](PuzzleState state) { return mirrorCarriedShape(state, axis); }, SoundMirror);
    if (gameContext.shapeHeld) room.pointer.mirrored(gameContext.board, axis);
}

void takeBack(Room& room) {
    BoardCells before;
    std::memcpy(before, gameContext.board, sizeof before);
    follow(room.undo.takeBack(roomState()));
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

// The stick has no handler: the held directions move the shape or the hand each frame. R is
// free in the room, so the console asks for hints with it too.
const ButtonRow<Room> puzzleButtons[] = {
    {{"Move",
      {ButtonUp, ButtonDown, ButtonLeft, ButtonRight},
      {ButtonUpLeft, ButtonDownLeft, ButtonDownRight, ButtonUpRight}},
     nullptr},
    {{"Pick up, put down", {ButtonA, ButtonStickClick}, {}},
     [](Room& room, int) { pickUpOrPutDown(room); }},
    {{"Turn", {ButtonB}, {}}, [](Room& room, int) { turn(room); }},
    {{"Mirror top-bottom", {ButtonX}, {}},
     [](Room& room, int) { mirror<FlipAxis::TopBottom>(room); }},
    {{"Mirror left-right", {ButtonY}, {}},
     [](Room& room, int) { mirror<FlipAxis::LeftRight>(room); }},
    {{"Undo", {ButtonUndo}, {}}, [](Room& room, int) { takeBack(room); }},
    {{"Hint", {ButtonHint, ButtonR}, {}}, [](Room&, int) { askForHint(); }},
    {{"Restart the room", {ButtonStart}, {}}, [](Room& room, int) { restartRoom(room); }},
    {{"Leave the room", {ButtonSelect}, {}}, [](Room&, int) { leaveToTitle(); }},
    volumeRow<Room>(),
};

// The pointer is the hand: it points over the grid, a left press acts as A, its release after
// a drag as A again; the right click and the wheel turn, the middle button and Shift mirror.
const PointerRow<Room> puzzlePointer[] = {
    {PointerUse::Click,
     undoButtonArea,
     {"the undo button", ButtonUndo},
     [](Room&, PointerPlace) { return pointerWasUsed(); }},
    {PointerUse::Hover,
     wholePicture,
     {"point", ButtonUp},
     [](Room& room, PointerPlace place) {
         room.pointer.point(roomState(), place.x, place.y, place.finger);
         return false;
     }},
    {PointerUse::Click,
     {gridLeft, gridTop, cellSize, cellSize, boardColumns, boardRows},
     {"click, drag", ButtonA},
     [](Room& room, PointerPlace) {
         room.pointer.press(roomState());
         return true;
     }},
    {PointerUse::Release,
     wholePicture,
     {"", ButtonA},
     [](Room& room, PointerPlace) { return room.pointer.release(roomState()); }},
    {PointerUse::RightClick, wholePicture, {"right click", ButtonB}},
    {PointerUse::Wheel, wholePicture, {"wheel", ButtonB}},
    {PointerUse::ShiftWheel, wholePicture, {"Shift+wheel", ButtonX}},
    {PointerUse::MiddleClick, wholePicture, {"middle click", ButtonY}},
    {PointerUse::ShiftRightClick, wholePicture, {"Shift+right", ButtonY}},
};

void takeButtons(Room& room) {
    pumpTable(puzzleButtons, puzzlePointer, room);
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
    if (pointerWasUsed()) drawUndoButton();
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

std::vector<PointerWords> puzzlePointerWords() {
    return pointerWordsOf(puzzlePointer);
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
    Room room;
    screenDrawsPointer(true);

    while (gameContext.gameState == Game) {
        takeButtons(room);
        moveWithHeldDirections();
        updateHints();
        gameContext.roomClockTime = static_cast<int32_t>(platformTime());
        drawRoom(background);
        presentFrame();
    }
    screenDrawsPointer(false);
    stopHints();
    if (gameContext.gameState == StageClear) keepRoomTime();
    freeImage(background);
    printf("Game Ended\n");
}
