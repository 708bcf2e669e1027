// The gift block that falls onto the figure's head when it reaches the fairy.
#include "overworld/StageBlock.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "app/ScreenOps.h"

StageBlock::~StageBlock() {
    freeImage(image);
}

void StageBlock::load(int imageNumber) {
    char path[64];
    std::snprintf(path, sizeof path, "./graphics/stageblock%d.png", imageNumber);
    freeImage(image);
    image = loadKeyedImage(path);
    fall = image ? makeBlockFall(image->w, image->h) : makeBlockFall(0, 0);
    loaded = true;
}

void StageBlock::draw() {
    if (!fall.landed) blitImage(image, nullptr, fall.x, fall.y);
}
