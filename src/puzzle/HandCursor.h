// The hand on the puzzle grid: its picture, and where the player points (moved by the room's
// pure actions, PuzzleState.h).
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

#include "puzzle/PuzzleState.h"

class HandCursor {
  public:
    // Loads ./graphics/hand.png and says so on standard output when it is missing.
    HandCursor();
    // Loads it without a word: the game's own hand is built before main, before the game has
    // made its data directory the working directory, and loads its picture again from there.
    struct Quietly {};
    explicit HandCursor(Quietly);
    ~HandCursor();
    HandCursor(const HandCursor&) = delete;
    HandCursor& operator=(const HandCursor&) = delete;

    // (Re)loads ./graphics/hand.png from the working directory, reporting it when missing.
    void loadPicture();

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
