// The test screenshots' PNG writer on every pixel size a surface can have.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "support/Harness.h"

namespace {
// The picture back from the file, three bytes a pixel.
std::vector<Uint8> readRgb(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<Uint8> rgb;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return rgb;
    image.format = PNG_FORMAT_RGB;
    width = image.width;
    height = image.height;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
    return rgb;
}
} // namespace

// Four pixels a row, so that a 3-byte row is exactly 12 bytes long and its last pixel ends at
// the end of the buffer: reading that pixel as a Uint32 reads past it (the sanitizers see it),
// and reading a 1-byte palette index as a Uint32 gives a colour that is not in the palette.
TEST(SavePng, EveryPixelSizeKeepsItsColours) {
    const SDL_Color colours[4] = {{200, 0, 0, 0}, {0, 180, 0, 0}, {0, 0, 160, 0}, {40, 80, 120, 0}};
    for (int bits : {8, 16, 24, 32}) {
        SCOPED_TRACE(std::to_string(bits) + " bits");
        const int width = 4, height = 2, pitch = width * bits / 8;
        std::vector<Uint8> pixels(pitch * height);
        SDL_Surface* surface =
            bits == 8
                ? SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, bits, pitch, 0, 0, 0, 0)
            : bits == 16 ? SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, bits, pitch,
                                                    0xf800, 0x07e0, 0x001f, 0)
                         : SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, bits, pitch,
                                                    0xff0000, 0x00ff00, 0x0000ff, 0);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        if (bits == 8) SDL_SetColors(surface, const_cast<SDL_Color*>(colours), 0, 4);
        std::vector<SDL_Color> expected;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const SDL_Color& c = colours[(x + y) % 4];
                SDL_Rect cell{Sint16(x), Sint16(y), 1, 1};
                SDL_FillRect(surface, &cell, SDL_MapRGB(surface->format, c.r, c.g, c.b));
                Uint8 r, g, b;
                SDL_GetRGB(SDL_MapRGB(surface->format, c.r, c.g, c.b), surface->format, &r, &g, &b);
                expected.push_back({r, g, b, 0});
            }
        std::string path = (std::filesystem::temp_directory_path() /
                            ("pentacove-savepng-" + std::to_string(bits) + ".png"))
                               .string();
        ASSERT_TRUE(savePng(surface, path));
        SDL_FreeSurface(surface);
        int readWidth = 0, readHeight = 0;
        std::vector<Uint8> rgb = readRgb(path, readWidth, readHeight);
        std::filesystem::remove(path);
        ASSERT_EQ(readWidth, width);
        ASSERT_EQ(readHeight, height);
        ASSERT_EQ(rgb.size(), expected.size() * 3);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(rgb[i * 3], expected[i].r) << "pixel " << i;
            EXPECT_EQ(rgb[i * 3 + 1], expected[i].g) << "pixel " << i;
            EXPECT_EQ(rgb[i * 3 + 2], expected[i].b) << "pixel " << i;
        }
    }
}
