// What both overworld scenes share: the four drifting clouds and the room number plates.
#pragma once

#include <SDL/SDL.h>

#include "overworld/Cloud.h"

// The scene's clouds, moved and drawn in the same order every frame.
class SceneClouds {
  public:
    SceneClouds();
    void update();
    void draw();

  private:
    Cloud clouds[4];
};

// A room number rendered as the plates show it: always two digits (see renderTextLine).
SDL_Surface* renderRoomPlate(int roomNumber);
