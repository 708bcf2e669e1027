// The walk between two rooms: bridge, fairy's gift, spaceship and password, two buildings.
#include <SDL/SDL.h>

#include <cstdio>
#include <iterator>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "overworld/Fairy.h"
#include "overworld/OverworldRules.h"
#include "overworld/PlayerFigure.h"
#include "overworld/SceneParts.h"
#include "overworld/Spaceship.h"
#include "overworld/StageBlock.h"
#include "overworld/WalkGoal.h"
#include "platform/Buttons.h"

namespace {

constexpr SDL_Color passwordColour = {25, 50, 50, 0};

// The password of the room just solved; the table has none beyond its 36 entries.
const char* passwordFor(int roomNumber) {
    const int entries = int(std::size(passwordTable));
    return roomNumber >= 0 && roomNumber < entries ? passwordTable[roomNumber] : "";
}

// Everything one visit owns. Members are built in the order the scene sets itself up and
// released in the reverse order; the block is declared first so that it goes last.
class OverworldVisit {
  public:
    OverworldVisit();
    ~OverworldVisit();
    void runFrame();
    static const ButtonRow<OverworldVisit> buttons[3];
    static const PointerRow<OverworldVisit> pointer[3];

  private:
    void enter();
    static bool walkIn(OverworldVisit& visit, PointerPlace place);
    static bool walkThere(OverworldVisit& visit, PointerPlace place);
    void updateBridge();
    void takeGift();
    void moveGift();
    void drawBridge();
    void drawGift();
    void drawPassword();

    StageBlock block;
    PlayerFigure figure{30, 167, 30, 268};
    SceneClouds clouds;
    Spaceship spaceship;
    Fairy fairy{fairyX, fairyY, 3};
    SDL_Surface* background = loadImage("./graphics/betweenstage.png");
    SDL_Surface* passwordText = nullptr;
    SDL_Surface* rightNumber = nullptr;
    SDL_Surface* leftNumber = nullptr;
    bool giftTaken = true;
    BridgeState bridge;
    int bridgeColumns = 0;
    bool fairyLeaving = false; // her gift was taken this frame: she shows one last time
    WalkGoal goal;
};

OverworldVisit::OverworldVisit() {
    playMusic(TuneStage);
    const int imageNumber = stageBlockImageNumber(gameContext.roomNumber);
    if (imageNumber != 0) {
        block.load(imageNumber);
        giftTaken = false;
    }
    passwordText = renderTextLine(passwordFor(gameContext.roomNumber), passwordColour);
    rightNumber = renderRoomPlate(gameContext.roomNumber + 1);
    leftNumber = renderRoomPlate(gameContext.roomNumber);
    dropOnePendingEvent();
}

OverworldVisit::~OverworldVisit() {
    stopMusic();
    freeImage(passwordText);
    freeImage(rightNumber);
    freeImage(leftNumber);
    freeImage(background);
}

// The fairy and a falling block are drawn where they stood before the frame's update, so
// they move on after the frame is presented.
void OverworldVisit::runFrame() {
    pumpTable(buttons, pointer, *this);
    clouds.update();
    updateBridge();
    figure.update(goal.lead(figure));
    if (goal.arrived(figure)) pressButton(buttons, *this, ButtonA);
    takeGift();
    spaceship.update();
    blitImage(background, nullptr, 0, 0);
    clouds.draw();
    drawBridge();
    figure.draw();
    drawGift();
    drawPassword();
    blitImage(leftNumber, nullptr, 31, 102);
    blitImage(rightNumber, nullptr, 270, 102);
    presentFrame();
    moveGift();
    if (figure.getState() == Entered) gameContext.gameState = Game;
}

const ButtonRow<OverworldVisit> OverworldVisit::buttons[3] = {
    chooseRow<OverworldVisit>("Enter the building",
                              [](OverworldVisit& visit, int) { visit.enter(); }),
    {{"Back to the title", {ButtonSelect}, {}}, [](OverworldVisit&, int) { goToTitle(); }},
    volumeRow<OverworldVisit>(),
};

// A click on a building walks the figure to its door and in; one elsewhere walks there.
bool OverworldVisit::walkIn(OverworldVisit& visit, PointerPlace place) {
    bool left = place.x < 160;
    visit.goal = {true, left ? visit.figure.getMinX() : visit.figure.getMaxX(), true};
    return false;
}

bool OverworldVisit::walkThere(OverworldVisit& visit, PointerPlace place) {
    visit.goal = {true, place.x - visit.figure.getFrameWidth() / 2, false};
    return false;
}

const PointerRow<OverworldVisit> OverworldVisit::pointer[3] = {
    {PointerUse::Click, leftBuildingArea, {"click a building", ButtonA}, walkIn},
    {PointerUse::Click, rightBuildingArea, {"", ButtonA}, walkIn},
    {PointerUse::Click, wholePicture, {"click the ground", noButton, "Walk there"}, walkThere},
};

// The right building leads to the next room, the left one back into the room just solved.
void OverworldVisit::enter() {
    const EnterOutcome outcome = enterPress(figure.getState(), figure.getX(), true);
    if (outcome.advanceRoom) gameContext.roomNumber += 1;
    if (outcome.startClimb) figure.setState(Entering);
}

void OverworldVisit::updateBridge() {
    SDL_Surface* image = gameContext.bridgeImage;
    bool started = false;
    bridgeColumns = stepBridge(bridge, image ? image->w : 0, figure.getX(), started);
    if (started) playSound(SoundBridge);
}

void OverworldVisit::drawBridge() {
    SDL_Surface* image = gameContext.bridgeImage;
    if (bridgeColumns <= 0 || !image) return;
    SDL_Rect source = {0, 0, Uint16(bridgeColumns), Uint16(image->h)};
    blitImage(image, &source, bridgeX, bridgeY);
}

// The fairy waits on the path; touching her holds the figure until her block lands on it.
void OverworldVisit::takeGift() {
    if (!block.isLoaded() || giftTaken || figure.getState() == Held) return;
    if (!touchesFairy(figure.getX(), figure.getFrameWidth())) return;
    playSound(SoundFairy);
    std::printf("Sound Played\n");
    figure.setState(Held);
    giftTaken = true;
    fairyLeaving = true;
}

// The fairy shows until the frame her gift is taken; the block falls while the figure waits.
void OverworldVisit::drawGift() {
    if (!block.isLoaded()) return;
    if (!giftTaken || fairyLeaving) fairy.draw();
    if (figure.getState() == Held && !block.hasLanded()) block.draw();
}

void OverworldVisit::moveGift() {
    if (!block.isLoaded()) return;
    if (!giftTaken) fairy.animate();
    if (fairyLeaving) fairy.setHidden(true);
    fairyLeaving = false;
    if (figure.getState() != Held) return;
    if (!block.hasLanded()) block.update();
    if (block.reachedFigure(figure.getY())) {
        block.setLanded();
        figure.setState(Standing);
    }
}

void OverworldVisit::drawPassword() {
    const int width = passwordText ? passwordText->w : 0;
    if (passwordShown(width, spaceship.getX())) {
        blitImage(passwordText, nullptr, passwordLeft(width), passwordY);
    }
    spaceship.draw();
}

} // namespace

std::vector<PointerWords> overworldPointerWords() {
    return pointerWordsOf(OverworldVisit::pointer);
}

std::vector<ButtonWords> overworldButtonWords() {
    return wordsOf(OverworldVisit::buttons);
}

void runOverworldScene() {
    {
        OverworldVisit visit;
        while (gameContext.gameState == NextStage)
            visit.runFrame();
    }
    std::printf("Next Stage level 1 - 35 Ended\n");
}
