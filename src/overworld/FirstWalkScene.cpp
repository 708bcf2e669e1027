// The first walk of a new game: one building, leading to room 1.
#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "overworld/OverworldRules.h"
#include "overworld/PlayerFigure.h"
#include "overworld/SceneParts.h"
#include "overworld/WalkGoal.h"
#include "platform/Buttons.h"

namespace {

// Everything the first walk owns, built in set-up order and released in reverse.
class FirstWalk {
  public:
    FirstWalk();
    ~FirstWalk();
    void runFrame();
    static const ButtonRow<FirstWalk> buttons[3];
    static const PointerRow<FirstWalk> pointer[2];

  private:
    void enter();
    static bool walkIn(FirstWalk& walk, PointerPlace place);
    static bool walkThere(FirstWalk& walk, PointerPlace place);

    WalkGoal goal;
    // Starts at its left bound. Steps of 3 from 225 reach 267, since 270 would pass the bound of
    // 268, and 267 is just beyond rightDoorMinX, 266.
    PlayerFigure figure{225, 167, 225, 268};
    SceneClouds clouds;
    SDL_Surface* background = loadImage("./graphics/betweenstagelevel1.png");
    SDL_Surface* number = nullptr;
};

FirstWalk::FirstWalk() {
    playMusic(TuneStage);
    // The plate shows the room ahead, because roomNumber itself goes up only when the figure
    // enters. The surface belongs to this object and is freed in the destructor.
    number = renderRoomPlate(gameContext.roomNumber + 1);
    dropOnePendingEvent();
}

FirstWalk::~FirstWalk() {
    stopMusic();
    freeImage(number);
    freeImage(background);
}

void FirstWalk::runFrame() {
    pumpTable(buttons, pointer, *this);
    clouds.update();
    figure.update(goal.lead(figure));
    // Checked after the figure has moved, so arrival counts in the same frame. It goes through the
    // button table, so enter() applies the same door check as for a real press.
    if (goal.arrived(figure)) pressButton(buttons, *this, ButtonA);
    blitImage(background, nullptr, 0, 0);
    blitImage(number, nullptr, 270, 105);
    clouds.draw();
    figure.draw();
    // Ends the loop in runFirstWalkScene, but only after this last frame has been presented.
    if (figure.getState() == Entered) gameContext.gameState = Game;
    presentFrame();
}

// Only the right building stands here.
void FirstWalk::enter() {
    // Entering is set along with the room number, so a further press during the climb is ignored
    // and the room advances once.
    if (enterPress(figure.getState(), figure.getX(), false).advanceRoom) {
        gameContext.roomNumber += 1;
        figure.setState(Entering);
    }
}

// A click on the building walks the figure to its door and in; one elsewhere walks there.
bool FirstWalk::walkIn(FirstWalk& walk, PointerPlace) {
    walk.goal = {true, walk.figure.getMaxX(), true};
    return false;
}

bool FirstWalk::walkThere(FirstWalk& walk, PointerPlace place) {
    // Centres the figure on the click: with a frame width of 23, a click at 250 gives 239.
    // walkTowards clamps targets outside the bounds.
    walk.goal = {true, place.x - walk.figure.getFrameWidth() / 2, false};
    return false;
}

const PointerRow<FirstWalk> FirstWalk::pointer[2] = {
    {PointerUse::Click, rightBuildingArea, {"click the building", ButtonA}, walkIn},
    {PointerUse::Click, wholePicture, {"click the ground", noButton, "Walk there"}, walkThere},
};

const ButtonRow<FirstWalk> FirstWalk::buttons[3] = {
    chooseRow<FirstWalk>("Enter the building", [](FirstWalk& walk, int) { walk.enter(); }),
    {{"Back to the title", {ButtonSelect}, {}},
     [](FirstWalk&, int) {
         stopMusic();
         goToTitle();
     }},
    volumeRow<FirstWalk>(),
};

} // namespace

std::vector<PointerWords> firstWalkPointerWords() {
    return pointerWordsOf(FirstWalk::pointer);
}

std::vector<ButtonWords> firstWalkButtonWords() {
    return wordsOf(FirstWalk::buttons);
}

void runFirstWalkScene() {
    // Lives until the function returns, so the music stops and the pictures are freed after the
    // last frame.
    FirstWalk walk;
    while (gameContext.gameState == NextStage)
        walk.runFrame();
}
