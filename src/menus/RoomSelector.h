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
    // A room pack's list: `labels` labels (1..36), the cursor on label `index`.
    void useLabels(int32_t labels, int32_t index);

  private:
    void move(bool (*rule)(GridPlace&));
    GridPlace place{0, 0};
    int32_t labelCount = 36;
    SDL_Surface* image;
};
