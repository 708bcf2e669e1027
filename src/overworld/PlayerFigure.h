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

    // One step of the state machine; reads the walk buttons itself.
    void update();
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
