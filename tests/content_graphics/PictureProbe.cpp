// Reading pictures and rendered text pixel by pixel, for the content tests.
#include "PictureProbe.h"

#include <SDL/SDL_image.h>

#include <algorithm>

// A file that cannot be loaded gives an empty pointer, which callers have to test before use.
SurfacePtr loadPicture(const std::string& path) {
    return SurfacePtr(IMG_Load(path.c_str()));
}

// Returns the stored value, which is a palette index on 8-bit surfaces and a packed colour
// otherwise. Callers lock the surface and keep x and y inside it.
static Uint32 rawPixel(SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const Uint16*>(p);
    case 3:
        // Three bytes fit no integer type, so they are joined in the machine's byte order: 11 22
        // 33 in hex becomes 332211 on a little-endian one.
        return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2])
                                               : (p[0] | p[1] << 8 | p[2] << 16);
    default:
        return *reinterpret_cast<const Uint32*>(p);
    }
}

Rgb colourAt(SDL_Surface* s, int x, int y) {
    Rgb c{};
    SDL_LockSurface(s);
    SDL_GetRGB(rawPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
    SDL_UnlockSurface(s);
    return c;
}

// Ink outside the 320 by 240 screen is dropped, so count and bounds describe only the visible
// part.
void Coverage::mark(int x, int y) {
    if (x >= 0 && x < 320 && y >= 0 && y < 240) cells[y * 320 + x] = 1;
}

// Off-screen positions read as empty, which lets touches probe beyond the edges.
bool Coverage::at(int x, int y) const {
    return x >= 0 && x < 320 && y >= 0 && y < 240 && cells[y * 320 + x];
}

void Coverage::addPicture(SDL_Surface* s, int x, int y) {
    for (int j = 0; j < s->h; ++j)
        for (int i = 0; i < s->w; ++i)
            if (!colourAt(s, i, j).isMagenta()) mark(x + i, y + j);
}

void Coverage::addText(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    // Solid text marks its background with the colour key, so raw values are compared here instead
    // of looking for magenta.
    for (int j = 0; j < s->h; ++j)
        for (int i = 0; i < s->w; ++i)
            if (rawPixel(s, i, j) != s->format->colorkey) mark(x + i, y + j);
    SDL_UnlockSurface(s);
}

// Neighbouring pixels count as touching, diagonals included: ink in columns 10 and 11 of a row
// touches, in 10 and 12 it does not.
bool Coverage::touches(const Coverage& other) const {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (other.at(x + dx, y + dy)) return true;
    return false;
}

std::vector<int> Coverage::bounds() const {
    // Left, top, right and bottom, all inclusive. The start values lie outside the screen so that
    // the first pixel replaces all four; an empty coverage returns them unchanged.
    std::vector<int> b{320, 240, -1, -1};
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y))
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
}

int Coverage::count() const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), 1));
}

SurfacePtr renderText(TTF_Font* font, const std::string& text) {
    SDL_Color black{0, 0, 0, 0};
    return SurfacePtr(TTF_RenderText_Solid(font, text.c_str(), black));
}

Coverage textCoverage(TTF_Font* font, const std::string& text, int x, int y) {
    Coverage c;
    SurfacePtr s = renderText(font, text);
    // Text that fails to render yields an empty coverage.
    if (s) c.addText(s.get(), x, y);
    return c;
}
