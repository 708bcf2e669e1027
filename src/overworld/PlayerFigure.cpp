// The small figure the player walks along the overworld path and into a building.
#include "overworld/PlayerFigure.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/ScreenOps.h"
#include "platform/Buttons.h"
#include "platform/input/Pad.h"

namespace {
constexpr int shadowOffsetX = 1;
constexpr int shadowOffsetY = 26;
constexpr Uint8 shadowAlpha = 128;
} // namespace

PlayerFigure::PlayerFigure(int x, int y, int minX, int maxX)
    : figureImage(loadKeyedImage("./graphics/kol-player.png")),
      shadowImage(loadBlendedImage("./graphics/kol-shadow.png", shadowAlpha)),
      motion(makeFigureMotion(x, y, minX, maxX)) {}

PlayerFigure::~PlayerFigure() {
    freeImage(shadowImage);
    freeImage(figureImage);
}

void PlayerFigure::update(WalkInput led) {
    WalkInput input = {false, false};
    // Only a walking or standing figure looks at the pad, and the right button only when
    // the left one is not held.
    if (motion.state == Walking || motion.state == Standing) {
        input.left = padButtonHeld(ButtonLeft);
        input.right = !input.left && padButtonHeld(ButtonRight);
        if (!input.left && !input.right) input = led;
    }
    // No line end: whatever is printed next continues the line.
    if (stepFigure(motion, input)) std::printf("Entered building");
}

void PlayerFigure::draw() {
    blitImage(shadowImage, nullptr, motion.x + shadowOffsetX, motion.y + shadowOffsetY);
    SDL_Rect source = {Sint16(motion.frame * motion.frameWidth), 0, Uint16(motion.frameWidth),
                       Uint16(motion.frameHeight)};
    blitImage(figureImage, &source, motion.x, motion.y);
}
