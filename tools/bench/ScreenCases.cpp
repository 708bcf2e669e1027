// Set-ups for every screen: the game state, room, board and held buttons each one needs.
#include "ScreenCases.h"

#include "PartCases.h"

#include "app/GameContext.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "platform/Frame.h"
#include "platform/input/Pad.h"
#include "puzzle/LevelLoader.h"

namespace {

// The last room has the fullest board.
constexpr int fullBoardRoom = 36;
// Room 1 ends with a fairy's gift, so its walk shows every sprite the scene has.
constexpr int giftRoom = 1;

// Every screen starts with a quiet pad; the scenes then walk right as a player would.
void freshPad() {
    resetPad();
    clearScriptedInput();
    resetFrameCounter();
}

void holdRight() {
    // Frame 0's events are dropped by a scene on its way in; the hold starts after it.
    setScriptedInput({{1, ButtonRight, true}});
}

void enterIntro() {
    freshPad();
    gameContext.gameState = Intro;
    runIntroScreen();
}

void enterTitle() {
    freshPad();
    gameContext.gameState = Title;
    runTitleScreen();
}

void enterStory() {
    freshPad();
    gameContext.roomNumber = 0;
    gameContext.gameState = Story;
    runStoryScreen();
}

void enterPassword() {
    freshPad();
    gameContext.gameState = Password;
    runPasswordEntry();
}

void enterOptions() {
    freshPad();
    gameContext.gameState = Options;
    runOptionsScreen();
}

void enterRoomSelect() {
    freshPad();
    gameContext.gameState = StageSelect;
    runRoomSelect();
}

void enterPuzzle() {
    freshPad();
    gameContext.roomNumber = fullBoardRoom;
    gameContext.gameState = Game;
    runPuzzleScreen();
}

void enterStageClear() {
    freshPad();
    gameContext.roomNumber = fullBoardRoom;
    loadLevel();
    gameContext.gameState = StageClear;
    runStageClearScreen();
}

void enterOverworld() {
    freshPad();
    holdRight();
    gameContext.roomNumber = giftRoom;
    gameContext.gameState = NextStage;
    runOverworldScene();
}

void enterFirstWalk() {
    freshPad();
    holdRight();
    gameContext.roomNumber = 0;
    gameContext.gameState = NextStage;
    runFirstWalkScene();
}

void enterCredits() {
    freshPad();
    gameContext.gameState = Credits;
    runCreditsScreen();
}

} // namespace

const std::vector<ScreenCase>& screenCases() {
    static const std::vector<ScreenCase> cases = {
        // The intro ends by itself after 35 frames and is entered again; K = 17 keeps both
        // callgrind runs inside one pass.
        {"intro", "the three wipes (the screen ends after 35 frames; it is entered again)", 0, 17,
         enterIntro},
        {"title", "title picture and menu cursor", 0, 20, enterTitle},
        {"story", "the first story page, fully typed out", 800, 20, enterStory},
        {"password", "26 letters and the typed word", 0, 20, enterPassword},
        {"options", "four lines of text and the cursor", 0, 20, enterOptions},
        {"roomselect", "37 texts: the heading and 36 room labels", 0, 20, enterRoomSelect},
        {"puzzle", "room 36: full board, clock, hand", 0, 20, enterPuzzle},
        {"stageclear", "room 36's board under the stage-clear frame", 0, 20, enterStageClear},
        // The figure reaches the fairy after 40 frames and is held for 56 while her block
        // falls: with K = 28 the callgrind difference is frames 69 to 96, all of the fall.
        {"overworld", "after room 1: walking right, bridge, fairy's gift falling, spaceship", 40,
         28, enterOverworld},
        {"firstwalk", "the first walk, walking right", 0, 20, enterFirstWalk},
        {"credits", "the credits, fully typed out", 400, 20, enterCredits},
    };
    return cases;
}

const ScreenCase* findScreenCase(const std::string& name) {
    for (const ScreenCase& screenCase : screenCases())
        if (name == screenCase.name) return &screenCase;
    for (const ScreenCase& screenCase : partCases())
        if (name == screenCase.name) return &screenCase;
    return nullptr;
}
