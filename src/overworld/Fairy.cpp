// The fairy sprite: loads its two-frame picture and draws the current frame each update.
#include "overworld/Fairy.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"
#include "overworld/FairyFrames.h"

Fairy::Fairy(int x, int y, int ticksPerFrame)
    : x(x), y(y), frameWidth(fairyFrameWidth), frameHeight(fairyFrameHeight),
      ticksPerFrame(ticksPerFrame), image(loadKeyedImage("./graphics/kol-fairy.png")) {}

Fairy::~Fairy() {
    freeImage(image);
}

void Fairy::draw() const {
    if (hidden) return;
    SDL_Rect source = {Sint16(fairyFrameLeft(frame)), 0, Uint16(frameWidth), Uint16(frameHeight)};
    blitImage(image, &source, x, y);
}

void Fairy::animate() {
    if (!hidden) advanceFairyFrame(tick, frame, ticksPerFrame);
}
