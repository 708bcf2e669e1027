// The password screen's cursor on the grid of letters, and its picture.
#pragma once
#include <cstdint>

#include "menus/MenuCursorRules.h"

struct SDL_Surface;

class LetterSelector {
  public:
    LetterSelector();
    ~LetterSelector();
    LetterSelector(const LetterSelector&) = delete;
    LetterSelector& operator=(const LetterSelector&) = delete;

    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    int32_t getColumn() const { return place.column; }
    int32_t getRow() const { return place.row; }
    GridPlace getPlace() const { return place; }
    void draw();

  private:
    SDL_Surface* image;
    GridPlace place{0, 0};
};
