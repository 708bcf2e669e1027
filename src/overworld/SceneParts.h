// What both overworld scenes share: the four drifting clouds and their rendered texts.
#pragma once

#include <SDL/SDL.h>

#include "overworld/Cloud.h"

// The scene's clouds, moved and drawn in the same order every frame.
class SceneClouds {
  public:
    SceneClouds();
    void updateAndDraw();

  private:
    Cloud clouds[4];
};

// Renders a line once with the game's font; null when there is no font or no text.
SDL_Surface* renderSceneText(const char* text, SDL_Color colour);
// Formats a room number as the plates show it: always two digits.
SDL_Surface* renderRoomPlate(int roomNumber);
// Blits a whole rendered text onto the back surface.
void drawSceneText(SDL_Surface* text, int x, int y);
