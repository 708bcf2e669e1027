// The puzzle room: the hand, the carried shape, the clock, restarting and leaving.
#include <cstdio>
#include <cstdlib>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"
#include "platform/Pad.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/Hud.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/PuzzleSounds.h"
#include "puzzle/ShapeActions.h"

namespace {

constexpr int handStartColumn = 10, handStartRow = 8;

// Every held direction moves the carried shape, in this order; a diagonal is two single moves,
// each refused on its own at the edge, so a diagonal slides along an edge it touches.
struct CarriedMove {
    int button;
    MoveDirection first;
    int moves;
    MoveDirection second;
};
constexpr CarriedMove carriedMoves[] = {
    {ButtonRight, MoveDirection::Right, 1, MoveDirection::Right},
    {ButtonLeft, MoveDirection::Left, 1, MoveDirection::Left},
    {ButtonUp, MoveDirection::Up, 1, MoveDirection::Up},
    {ButtonDown, MoveDirection::Down, 1, MoveDirection::Down},
    {ButtonUpRight, MoveDirection::Right, 2, MoveDirection::Up},
    {ButtonUpLeft, MoveDirection::Left, 2, MoveDirection::Up},
    {ButtonDownRight, MoveDirection::Right, 2, MoveDirection::Down},
    {ButtonDownLeft, MoveDirection::Left, 2, MoveDirection::Down},
};

void putHandAtStart() {
    gameContext.handCursor.setPosition(handStartColumn, handStartRow);
    gameContext.handCursor.show();
}

// The shapes go back where the level file has them; the clock and the music go on. Without
// the file nothing changes: a carried shape stays carried rather than left stranded.
void restartRoom() {
    if (!loadLevel()) return;
    putHandAtStart();
    gameContext.shapeHeld = false;
}

void leaveToTitle() {
    stopMusic();
    gameContext.gameState = Title;
}

// Turning and mirroring only mean something while a shape is carried.
void handleCarriedButton(int button) {
    if (!gameContext.shapeHeld) return;
    if (button == ButtonB) {
        rotateHeldShape();
        return;
    }
    flipHeldShape(button == ButtonX ? FlipAxis::TopBottom : FlipAxis::LeftRight);
    playSound(soundMirror);
}

void handleButton(int button) {
    switch (button) {
    case ButtonStart:
        restartRoom();
        break;
    case ButtonSelect:
        leaveToTitle();
        break;
    case ButtonA:
    case ButtonStickClick:
        if (gameContext.shapeHeld)
            dropHeldShape();
        else
            pickUpShape();
        break;
    case ButtonB:
    case ButtonX:
    case ButtonY:
        handleCarriedButton(button);
        break;
    case ButtonVolumeUp:
        volumeUp();
        break;
    case ButtonVolumeDown:
        volumeDown();
        break;
    default:
        break;
    }
}

void takeEvents() {
    SDL_Event event;
    while (pollEvent(&event))
        if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button);
}

void moveCarriedShape() {
    for (const CarriedMove& move : carriedMoves) {
        if (!padButtonHeld(move.button)) continue;
        moveHeldShape(gameContext.board, move.first);
        if (move.moves == 2) moveHeldShape(gameContext.board, move.second);
    }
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
    gameContext.handCursor.handleInput();
    gameContext.handCursor.draw();
}

} // namespace

void runPuzzleScreen() {
    enterRoom();
    SDL_Surface* background = loadImage("./graphics/roombackground.png");
    printf("Game Started 6\n");
    loadLevel();
    putHandAtStart();
    srand(static_cast<unsigned>(platformTime()));
    gameContext.shapeHeld = false;
    gameContext.roomStartTime = static_cast<int32_t>(platformTime());
    playMusic(rand() % 2 == 0 ? musicGame1 : musicGame2);
    pollEvent(nullptr);

    while (gameContext.gameState == Game) {
        takeEvents();
        if (gameContext.shapeHeld) moveCarriedShape();
        gameContext.roomClockTime = static_cast<int32_t>(platformTime());
        drawRoom(background);
        presentFrame();
    }
    freeImage(background);
    printf("Game Ended\n");
}
