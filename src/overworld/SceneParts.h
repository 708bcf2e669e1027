// What both overworld scenes share: the four drifting clouds, the room number plates and the
// buildings' places.
#pragma once

#include <SDL/SDL.h>

#include "app/PointerTable.h"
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

// The two buildings on the walk's pictures, where a click sends the figure in.
constexpr PointerArea leftBuildingArea = {0, 60, 77, 136};
constexpr PointerArea rightBuildingArea = {240, 60, 80, 136};

// A room number rendered as the plates show it: always two digits (see renderTextLine).
SDL_Surface* renderRoomPlate(int roomNumber);
