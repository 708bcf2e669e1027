// The small animated fairy standing on the overworld path and beside the old man's stories.
#pragma once

struct SDL_Surface;

class Fairy {
  public:
    Fairy(int x, int y, int ticksPerFrame);
    ~Fairy();
    Fairy(const Fairy&) = delete;
    Fairy& operator=(const Fairy&) = delete;

    // Draws the current frame onto the back surface.
    void draw() const;
    // Moves the animation on by one tick.
    void animate();
    int getX() const { return x; }
    int getFrame() const { return frame; }
    // A hidden fairy is neither drawn nor animated.
    void setHidden(bool value) { hidden = value; }

  private:
    bool hidden = false;
    int x;
    int y;
    int frameWidth;
    int frameHeight;
    int tick = 0;
    int frame = 0;
    int ticksPerFrame;
    SDL_Surface* image;
};
