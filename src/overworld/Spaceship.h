// The spaceship that crosses the overworld sky once, unveiling the password behind it.
#pragma once

struct SDL_Surface;

class Spaceship {
  public:
    Spaceship();
    ~Spaceship();
    Spaceship(const Spaceship&) = delete;
    Spaceship& operator=(const Spaceship&) = delete;

    void update();
    void draw();
    int getX() const { return x; }

  private:
    int x;
    int y;
    SDL_Surface* image;
};
