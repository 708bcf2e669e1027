// A large or small cloud drifting left across the overworld sky and coming back from the right.
#include "overworld/Cloud.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"

Cloud::Cloud(int x, int y, float speed, bool small)
    : drift(makeCloudDrift(x, y, speed, small)),
      image(loadKeyedImage(small ? "./graphics/kol-smallcloud.png" : "./graphics/kol-cloud.png")) {}

Cloud::~Cloud() {
    freeImage(image);
}

void Cloud::draw() {
    const CloudSpan span = visibleCloudSpan(drift);
    if (span.columns <= 0) return;
    SDL_Rect source = {Sint16(span.sourceX), 0, Uint16(span.columns), Uint16(drift.height)};
    blitImage(image, &source, span.screenX, drift.y);
}
