// The hand on the puzzle grid: where the player points, one cell per frame while held.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

class HandCursor {
  public:
    HandCursor();
    ~HandCursor();
    HandCursor(const HandCursor&) = delete;
    HandCursor& operator=(const HandCursor&) = delete;

    void draw();
    void handleInput();
    void show() { hidden = false; }
    void hide() { hidden = true; }
    bool isHidden() const { return hidden; }
    int32_t getColumn() const { return column; }
    int32_t getRow() const { return row; }
    void setPosition(int32_t newColumn, int32_t newRow) {
        column = newColumn;
        row = newRow;
    }

  private:
    int32_t column = 0;
    int32_t row = 0;
    bool hidden = false;
    SDL_Surface* image = nullptr;
};
