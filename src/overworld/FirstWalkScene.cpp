// The first walk of a new game: one building, leading to room 1.
#include <SDL/SDL.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "overworld/OverworldRules.h"
#include "overworld/PlayerFigure.h"
#include "overworld/SceneParts.h"
#include "platform/Buttons.h"
#include "platform/Pad.h"

namespace {

constexpr int stageMusic = 4; // ./music/stage.ogg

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
    playMusic(stageMusic);
    number = renderRoomPlate(gameContext.roomNumber + 1);
    SDL_Event discarded;
    pollEvent(&discarded);
}

FirstWalk::~FirstWalk() {
    stopMusic();
    freeImage(number);
    freeImage(background);
}

void FirstWalk::runFrame() {
    handleEvents();
    blitImage(background, nullptr, 0, 0);
    drawSceneText(number, 270, 105);
    clouds.updateAndDraw();
    figure.update();
    figure.draw();
    if (figure.getState() == Entered) gameContext.gameState = Game;
    presentFrame();
}

void FirstWalk::handleEvents() {
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type != SDL_JOYBUTTONDOWN) continue;
        switch (event.jbutton.button) {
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
}

} // namespace

void runFirstWalkScene() {
    FirstWalk walk;
    while (gameContext.gameState == NextStage)
        walk.runFrame();
}
