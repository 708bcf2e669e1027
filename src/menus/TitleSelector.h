// The title menu's cursor: which of the four entries is chosen, and its picture.
#pragma once
#include <cstdint>

struct SDL_Surface;

class TitleSelector {
  public:
    TitleSelector();
    ~TitleSelector();
    TitleSelector(const TitleSelector&) = delete;
    TitleSelector& operator=(const TitleSelector&) = delete;

    void moveUp();
    void moveDown();
    int32_t getSelection() const { return selection; }
    void draw();

  private:
    int32_t selection = 1;
    SDL_Surface* image;
};
