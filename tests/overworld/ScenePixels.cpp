// Pixel checks for the overworld scene tests: pictures compared with captured frames.
#include "ScenePixels.h"

#include <SDL/SDL_image.h>

#include "app/GameContext.h"

namespace {

// Gives the pixel as stored, in the surface's own format. Nothing checks x and y, so they must lie
// inside the surface. Rows are pitch bytes apart, which can be more than the width needs.
Uint32 rawPixel(SDL_Surface* surface, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                     x * surface->format->BytesPerPixel;
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const Uint16*>(p);
    case 3:
        // No integer type is three bytes wide, so the value is put together in the machine's byte
        // order: on a little-endian one, bytes 10 20 30 (hex) give 302010.
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | p[1] << 8 | p[2] << 16)
                                               : (p[2] | p[1] << 8 | p[0] << 16);
    default:
        return *reinterpret_cast<const Uint32*>(p);
    }
}

} // namespace

// The caller owns the picture; the pointer is null when loading fails.
SurfacePtr loadPicture(const std::string& path) {
    return SurfacePtr(IMG_Load(path.c_str()));
}

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(rawPixel(surface, x, y), surface->format, &r, &g, &b);
    return asBackColour(r, g, b);
}

Uint32 asBackColour(Uint8 r, Uint8 g, Uint8 b) {
    SDL_PixelFormat* format = gameContext.backSurface->format;
    // The trip through the back surface's format loses the same low bits as drawing does, so
    // expected and captured colours can be compared exactly. With five bits of red, 25 becomes 24.
    SDL_GetRGB(SDL_MapRGB(format, r, g, b), format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

int mismatchedPixels(SDL_Surface* frame, SDL_Surface* picture, SDL_Rect area, int x, int y) {
    int mismatches = 0;
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            Uint8 r, g, b;
            SDL_GetRGB(rawPixel(picture, area.x + column, area.y + row), picture->format, &r, &g,
                       &b);
            // Pure magenta marks the see-through parts of a picture, where the frame may show
            // anything. An area of nothing else therefore gives 0.
            if (r == 255 && g == 0 && b == 255) continue;
            if (pixelAt(frame, x + column, y + row) != asBackColour(r, g, b)) ++mismatches;
        }
    }
    return mismatches;
}

// colour must come from asBackColour, or rounding may keep it from ever matching.
int pixelsOfColour(SDL_Surface* frame, SDL_Rect box, Uint32 colour) {
    int count = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x)
            count += pixelAt(frame, x, y) == colour;
    }
    return count;
}

int mismatchedTextPixels(SDL_Surface* frame, const char* text, int x, int y, Uint32 colour) {
    SurfacePtr rendered(TTF_RenderText_Solid(gameContext.font, text, SDL_Color{255, 255, 255, 0}));
    // -1 keeps a failed rendering from passing as 0, a perfect match.
    if (!rendered) return -1;
    int mismatches = 0;
    for (int row = 0; row < rendered->h; ++row) {
        for (int column = 0; column < rendered->w; ++column) {
            // Solid text is palette index 1 on a transparent index 0.
            if (rawPixel(rendered.get(), column, row) == 0) continue;
            if (pixelAt(frame, x + column, y + row) != colour) ++mismatches;
        }
    }
    return mismatches;
}
