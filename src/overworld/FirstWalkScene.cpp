// The first walk of a new game: one building, leading to room 1.
#include <SDL/SDL.h>

#include "app/AudioIds.h"
#include "app/ButtonPump.h"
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

  private:
    void handleEvents();

    PlayerFigure figure{225, 167, 225, 268};
    SceneClouds clouds;
    SDL_Surface* background = loadImage("./graphics/betweenstagelevel1.png");
    SDL_Surface* number = nullptr;
};

FirstWalk::FirstWalk() {
    playMusic(TuneStage);
    number = renderRoomPlate(gameContext.roomNumber + 1);
    dropOnePendingEvent();
}

FirstWalk::~FirstWalk() {
    stopMusic();
    freeImage(number);
    freeImage(background);
}

void FirstWalk::runFrame() {
    handleEvents();
    clouds.update();
    figure.update();
    blitImage(background, nullptr, 0, 0);
    blitImage(number, nullptr, 270, 105);
    clouds.draw();
    figure.draw();
    if (figure.getState() == Entered) gameContext.gameState = Game;
    presentFrame();
}

void FirstWalk::handleEvents() {
    pumpButtons(VolumeButtons::Volume, [this](ButtonEvent event) {
        if (!event.down) return;
        switch (event.button) {
        case ButtonStart:
        case ButtonA:
        case ButtonY:
        case ButtonStickClick:
            // Only the right building stands here.
            if (enterPress(figure.getState(), figure.getX(), false).advanceRoom) {
                gameContext.roomNumber += 1;
                figure.setState(Entering);
            }
            break;
        case ButtonSelect:
            stopMusic();
            gameContext.gameState = Title;
            break;
        default:
            break;
        }
    });
}

} // namespace

void runFirstWalkScene() {
    FirstWalk walk;
    while (gameContext.gameState == NextStage)
        walk.runFrame();
}
