// The hand on the puzzle grid: its picture, and where the player points (moved by the room's
// pure actions, PuzzleState.h).
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

#include "puzzle/PuzzleState.h"

class HandCursor {
  public:
    HandCursor();
    ~HandCursor();
    HandCursor(const HandCursor&) = delete;
    HandCursor& operator=(const HandCursor&) = delete;

    void draw();
    void show() { place.hidden = false; }
    void hide() { place.hidden = true; }
    bool isHidden() const { return place.hidden; }
    int32_t getColumn() const { return place.column; }
    int32_t getRow() const { return place.row; }
    void setPosition(int32_t newColumn, int32_t newRow) {
        place.column = newColumn;
        place.row = newRow;
    }

    HandPlace place; // the room's actions move it

  private:
    SDL_Surface* image = nullptr;
};
