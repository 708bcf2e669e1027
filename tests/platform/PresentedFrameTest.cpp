// Presenting only frames that differ: the same picture is skipped, any change (a pixel, the
// picture's offset, a new window) or a second of skipped frames presents again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/PresentedFrame.h"

namespace {

struct Picture {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    ~Picture() { SDL_FreeSurface(surface); }
    void setPixel(int x, int y, Uint16 value) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        reinterpret_cast<Uint16*>(row)[x] = value;
    }
};

struct Case {
    const char* name;
    std::function<void(Picture&, int& x, int& y)> change;
    bool presented;
};

TEST(PresentedFrame, OnlyAChangedPictureIsPresentedAgain) {
    const Case cases[] = {
        {"nothing changed", [](Picture&, int&, int&) {}, false},
        {"the last pixel changed", [](Picture& p, int&, int&) { p.setPixel(319, 239, 1); }, true},
        {"the first pixel changed", [](Picture& p, int&, int&) { p.setPixel(0, 0, 0xffff); }, true},
        {"the picture moved", [](Picture&, int& x, int&) { x = 1; }, true},
        {"the window is new", [](Picture&, int&, int&) { forgetPresentedFrame(); }, true},
    };
    for (const Case& c : cases) {
        Picture picture;
        int x = 0, y = 0;
        forgetPresentedFrame();
        ASSERT_TRUE(frameNeedsPresenting(picture.surface, x, y)) << c.name;
        c.change(picture, x, y);
        EXPECT_EQ(frameNeedsPresenting(picture.surface, x, y), c.presented) << c.name;
    }
}

TEST(PresentedFrame, AnUnchangedPictureIsPresentedOnceASecond) {
    Picture picture;
    forgetPresentedFrame();
    int presented = 0;
    for (int frame = 0; frame < 3 * unchangedFramesPresented; ++frame)
        presented += frameNeedsPresenting(picture.surface, 0, 0);
    EXPECT_EQ(presented, 3);
}

} // namespace
