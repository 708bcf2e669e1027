// Pixel checks for the overworld scene tests: pictures compared with captured frames.
#pragma once
#include <SDL/SDL.h>

#include <memory>
#include <string>

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture from the run directory, null when it is missing.
SurfacePtr loadPicture(const std::string& path);

// The colour of a pixel as the 16-bit back surface stores it, as red << 16 | green << 8 | blue.
Uint32 pixelAt(SDL_Surface* surface, int x, int y);
Uint32 asBackColour(Uint8 r, Uint8 g, Uint8 b);

// Counts the pixels of `area` in `picture` (placed with its top-left at (x, y) on `frame`)
// whose colour differs from the frame's; magenta pixels of the picture are skipped.
int mismatchedPixels(SDL_Surface* frame, SDL_Surface* picture, SDL_Rect area, int x, int y);

// Counts the pixels of a box on the frame that have exactly this colour.
int pixelsOfColour(SDL_Surface* frame, SDL_Rect box, Uint32 colour);

// Counts the pixels of a text, rendered with the game's font, that are not in `colour` on the
// frame when the text's top-left is at (x, y).
int mismatchedTextPixels(SDL_Surface* frame, const char* text, int x, int y, Uint32 colour);
