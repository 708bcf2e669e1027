// Reading pictures and rendered text pixel by pixel, for the content tests.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Rgb {
    Uint8 r, g, b;
    bool isMagenta() const { return r == 255 && g == 0 && b == 255; }
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

// A picture from the run directory ("./graphics/..."), or null when it cannot be decoded.
SurfacePtr loadPicture(const std::string& path);
Rgb colourAt(SDL_Surface* s, int x, int y);

// Pixels drawn on screen, as a set of screen coordinates on a 320x240 grid.
class Coverage {
  public:
    Coverage() : cells(320 * 240, 0) {}
    // Marks the non-magenta pixels of a keyed picture drawn at (x, y).
    void addPicture(SDL_Surface* s, int x, int y);
    // Marks the ink of solid-rendered text drawn at (x, y).
    void addText(SDL_Surface* s, int x, int y);
    bool at(int x, int y) const;
    // True when some marked pixel of this one is on or next to (8-way) one of the other.
    bool touches(const Coverage& other) const;
    // Bounding box of the marked pixels: {left, top, right, bottom}, inclusive.
    std::vector<int> bounds() const;
    int count() const;

  private:
    void mark(int x, int y);
    std::vector<char> cells;
};

// Text rendered solid in black, as the screens draw it.
SurfacePtr renderText(TTF_Font* font, const std::string& text);
Coverage textCoverage(TTF_Font* font, const std::string& text, int x, int y);
