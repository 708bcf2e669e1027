// Frame loops of one drawing step each, to tell what a screen's frame is made of.
#include "PartCases.h"

#include <SDL/SDL.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/Frame.h"
#include "platform/Pad.h"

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

void pictureAsLoaded() {
    SDL_Surface* picture = loadImage(paperPicture);
    loopFrames([&] { blitImage(picture, nullptr, 0, 0); });
    freeImage(picture);
}

void pictureInDisplayFormat() {
    SDL_Surface* loaded = loadImage(paperPicture);
    SDL_Surface* picture = loaded ? SDL_DisplayFormat(loaded) : nullptr;
    freeImage(loaded);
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
        {"present", "presenting alone: the back surface onto the display and the window", 0, 20,
         presentOnly},
        {"bg-loaded", "a 320x240 picture as loaded (palette PNG), then presenting", 0, 20,
         pictureAsLoaded},
        {"bg-display", "the same picture converted to the display format, then presenting", 0, 20,
         pictureInDisplayFormat},
        {"text", "one short text (\"Room 36\") rendered and blitted, then presenting", 0, 20,
         oneText},
    };
    return cases;
}
