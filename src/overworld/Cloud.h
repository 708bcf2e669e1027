// A large or small cloud drifting left across the overworld sky and coming back from the right.
#pragma once

#include "overworld/CloudDrift.h"

struct SDL_Surface;

class Cloud {
  public:
    Cloud(int x, int y, float speed, bool small);
    ~Cloud();
    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    void update() { driftCloud(drift); }
    // Draws only the columns that are on screen.
    void draw();
    float getX() const { return drift.x; }

  private:
    CloudDrift drift;
    SDL_Surface* image;
};
