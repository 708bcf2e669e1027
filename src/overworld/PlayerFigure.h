// The small figure the player walks along the overworld path and into a building.
#pragma once

#include "overworld/FigureMotion.h"

struct SDL_Surface;

class PlayerFigure {
  public:
    PlayerFigure(int x, int y, int minX, int maxX);
    ~PlayerFigure();
    PlayerFigure(const PlayerFigure&) = delete;
    PlayerFigure& operator=(const PlayerFigure&) = delete;

    // One step of the state machine; reads the walk buttons itself, and walks as `led` says
    // (the pointer's goal) while neither is held.
    void update(WalkInput led = {false, false});
    // The walk buttons that lead the figure to x; none once it is there.
    WalkInput walkTowards(int x) const { return ::walkTowards(motion, x); }
    int getMinX() const { return motion.minX; }
    int getMaxX() const { return motion.maxX; }
    // The half-transparent shadow first, then the current sheet frame.
    void draw();

    int getX() const { return motion.x; }
    int getY() const { return motion.y; }
    int getFrameWidth() const { return motion.frameWidth; }
    int getFrame() const { return motion.frame; }
    int getState() const { return motion.state; }
    void setState(int state) { motion.state = state; }

  private:
    SDL_Surface* figureImage;
    SDL_Surface* shadowImage;
    FigureMotion motion;
};
