// The desktop icons are crisp pixel art at every size: each is square at its size, fully
// opaque or fully transparent pixel by pixel, and the large ones repeat the 32-pixel icon's
// pixels exactly (a whole-number scale, never a blur).
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PictureProbe.h"

namespace {
SurfacePtr loadIcon(int size) {
    return SurfacePtr(IMG_Load(("./icons/pentacove-" + std::to_string(size) + ".png").c_str()));
}

// The pixel as RGBA, whatever the surface's format.
Uint32 rgbaAt(SDL_Surface* s, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 pixel = 0;
    memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return Uint32(r) << 24 | g << 16 | b << 8 | a;
}

TEST(IconFiles, EverySizeIsCrispPixelArt) {
    SurfacePtr base = loadIcon(32);
    ASSERT_TRUE(base);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SurfacePtr icon = loadIcon(size);
        ASSERT_TRUE(icon) << size;
        ASSERT_EQ(icon->w, size);
        ASSERT_EQ(icon->h, size);
        int opaque = 0, halfway = 0, scaledMismatches = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Uint32 pixel = rgbaAt(icon.get(), x, y);
                Uint8 alpha = pixel & 0xff;
                opaque += alpha == 255;
                halfway += alpha != 0 && alpha != 255;
                if (size > 48)
                    scaledMismatches += pixel != rgbaAt(base.get(), x * 32 / size, y * 32 / size);
            }
        EXPECT_EQ(halfway, 0) << size << ": blurred edges";
        EXPECT_GT(opaque, size * size / 4) << size << ": too little drawn";
        EXPECT_LT(opaque, size * size) << size << ": no transparent background";
        EXPECT_EQ(scaledMismatches, 0) << size << ": not the 32-pixel icon scaled";
    }
}
} // namespace
