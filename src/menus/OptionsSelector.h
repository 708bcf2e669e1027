// The options screen's cursor over the sound and music switches, and its picture.
#pragma once
#include <cstdint>

struct SDL_Surface;

class OptionsSelector {
  public:
    OptionsSelector();
    ~OptionsSelector();
    OptionsSelector(const OptionsSelector&) = delete;
    OptionsSelector& operator=(const OptionsSelector&) = delete;

    void moveUp();
    void moveDown();
    int32_t getSelection() const { return selection; }
    void draw();

  private:
    SDL_Surface* image;
    int32_t selection = 1;
};
