// The gift block that falls onto the figure's head when it reaches the fairy.
#pragma once

#include "overworld/BlockFall.h"

struct SDL_Surface;

class StageBlock {
  public:
    StageBlock() = default;
    ~StageBlock();
    StageBlock(const StageBlock&) = delete;
    StageBlock& operator=(const StageBlock&) = delete;

    // Loads picture imageNumber and places the block centred just above the screen.
    void load(int imageNumber);
    bool isLoaded() const { return loaded; }
    void draw();
    void update() { fallBlock(fall); }
    int getY() const { return fall.y; }
    int getHeight() const { return fall.height; }
    bool hasLanded() const { return fall.landed; }
    void setLanded() { fall.landed = true; }
    bool reachedFigure(int figureY) const { return blockReachedFigure(fall, figureY); }

  private:
    BlockFall fall;
    SDL_Surface* image = nullptr;
    // Whether load was called; the picture itself may still be missing.
    bool loaded = false;
};
