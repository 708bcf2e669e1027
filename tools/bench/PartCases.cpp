// Frame loops of one drawing step each, to tell what a screen's frame is made of.
#include "PartCases.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/Frame.h"
#include "platform/input/Pad.h"

namespace {

// Any background of the menus will do; the paper is the one three screens share.
const char* const paperPicture = "./graphics/paper.png";

// Runs `draw` then presents, frame after frame, until the meter asks to quit.
template <typename Draw> void loopFrames(Draw draw) {
    resetPad();
    resetFrameCounter();
    gameContext.gameState = Title;
    while (gameContext.gameState == Title) {
        draw();
        presentFrame();
    }
}

void presentOnly() {
    loopFrames([] {});
}

// One pixel changes in every frame, so that every frame is presented.
void presentChanged() {
    Uint16 value = 0;
    loopFrames([&] {
        SDL_Surface* back = gameContext.backSurface;
        static_cast<Uint16*>(back->pixels)[0] = ++value;
    });
}

void pictureAsLoaded() {
    SDL_Surface* picture = IMG_Load(paperPicture);
    loopFrames([&] { blitImage(picture, nullptr, 0, 0); });
    freeImage(picture);
}

void pictureInDisplayFormat() {
    SDL_Surface* picture = loadImage(paperPicture);
    loopFrames([&] { blitImage(picture, nullptr, 0, 0); });
    freeImage(picture);
}

void oneText() {
    loopFrames([] {
        drawText(gameContext.backSurface, gameContext.font, "Room 36", 7, 50, 40, 0, colorBlack);
    });
}

} // namespace

const std::vector<ScreenCase>& partCases() {
    static const std::vector<ScreenCase> cases = {
        {"present", "an unchanged back surface: compared with the last picture, not presented", 0,
         20, presentOnly},
        {"present-new", "a back surface with one pixel changed: presented to the window", 0, 20,
         presentChanged},
        {"bg-loaded", "a 320x240 picture as loaded (palette PNG), then presenting", 0, 20,
         pictureAsLoaded},
        {"bg-display",
         "the same picture as the game loads it (in the display format), then presenting", 0, 20,
         pictureInDisplayFormat},
        {"text", "one short text (\"Room 36\") drawn: rendered once, then kept", 0, 20, oneText},
    };
    return cases;
}
