// The first walk of a new game: one building, leading to room 1.
#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "overworld/OverworldRules.h"
#include "overworld/PlayerFigure.h"
#include "overworld/SceneParts.h"
#include "platform/Buttons.h"

namespace {

// Everything the first walk owns, built in set-up order and released in reverse.
class FirstWalk {
  public:
    FirstWalk();
    ~FirstWalk();
    void runFrame();
    static const ButtonRow<FirstWalk> buttons[3];

  private:
    void enter();

    // The start is also the left bound. Steps of 3 bring the figure from 225 to 267, just past the
    // door at 266, and the next, to 270, is refused by the bound of 268.
    PlayerFigure figure{225, 167, 225, 268};
    SceneClouds clouds;
    SDL_Surface* background = loadImage("./graphics/betweenstagelevel1.png");
    SDL_Surface* number = nullptr;
};

FirstWalk::FirstWalk() {
    playMusic(TuneStage);
    // The room number rises only on entering, so the plate adds 1 to show the room ahead.
    number = renderRoomPlate(gameContext.roomNumber + 1);
    dropOnePendingEvent();
}

FirstWalk::~FirstWalk() {
    stopMusic();
    freeImage(number);
    freeImage(background);
}

void FirstWalk::runFrame() {
    // Buttons come before the figure's update, so a press that starts the climb already gets its
    // first climbing update in this frame.
    pumpTable(buttons, *this);
    clouds.update();
    figure.update();
    blitImage(background, nullptr, 0, 0);
    blitImage(number, nullptr, 270, 105);
    clouds.draw();
    figure.draw();
    if (figure.getState() == Entered) gameContext.gameState = Game;
    presentFrame();
}

// Only the right building stands here.
void FirstWalk::enter() {
    // With the left building ruled out, a climb always comes with an advance, so this one test
    // covers both.
    if (enterPress(figure.getState(), figure.getX(), false).advanceRoom) {
        gameContext.roomNumber += 1;
        figure.setState(Entering);
    }
}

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

std::vector<ButtonWords> firstWalkButtonWords() {
    return wordsOf(FirstWalk::buttons);
}

void runFirstWalkScene() {
    // Leaving the function destroys the walk, which stops the music and frees its pictures.
    FirstWalk walk;
    while (gameContext.gameState == NextStage)
        walk.runFrame();
}
