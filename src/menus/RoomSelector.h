// The room-select cursor on the grid of 36 room labels, and its picture.
#pragma once
#include <cstdint>

#include "menus/MenuCursorRules.h"

struct SDL_Surface;

class RoomSelector {
  public:
    RoomSelector();
    ~RoomSelector();
    RoomSelector(const RoomSelector&) = delete;
    RoomSelector& operator=(const RoomSelector&) = delete;

    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    // The label under the cursor, 0 for Room 1 to 35 for Room 36.
    int32_t roomIndex() const { return roomIndexOf(place); }
    GridPlace getPlace() const { return place; }
    void draw();

  private:
    GridPlace place{0, 0};
    SDL_Surface* image;
};
