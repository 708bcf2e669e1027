// Presenting only frames that differ: the same picture is skipped, any change (a pixel, the
// picture's offset, a new window) or a second of skipped frames presents again, and only the
// band of rows that changed is shown.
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
    int top, rows; // the band of rows shown (0 rows: the whole window)
};

TEST(PresentedFrame, OnlyAChangedPictureIsPresentedAgain) {
    const Case cases[] = {
        {"nothing changed", [](Picture&, int&, int&) {}, false, 0, 240},
        {"the last pixel changed", [](Picture& p, int&, int&) { p.setPixel(319, 239, 1); }, true,
         239, 1},
        {"the first pixel changed", [](Picture& p, int&, int&) { p.setPixel(0, 0, 0xffff); }, true,
         0, 1},
        {"rows 10 and 30 changed",
         [](Picture& p, int&, int&) {
             p.setPixel(5, 10, 7);
             p.setPixel(300, 30, 7);
         },
         true, 10, 21},
        {"the picture moved", [](Picture&, int& x, int&) { x = 1; }, true, 0, 240},
        {"the window is new", [](Picture&, int&, int&) { forgetPresentedFrame(); }, true, 0, 240},
    };
    for (const Case& c : cases) {
        Picture picture;
        int x = 0, y = 0;
        forgetPresentedFrame();
        ASSERT_TRUE(frameNeedsPresenting(picture.surface, x, y)) << c.name;
        int top, rows;
        presentedRows(top, rows);
        EXPECT_EQ(rows, 240) << c.name << ": a first picture is shown whole";
        c.change(picture, x, y);
        EXPECT_EQ(frameNeedsPresenting(picture.surface, x, y), c.presented) << c.name;
        if (!c.presented) continue;
        presentedRows(top, rows);
        EXPECT_EQ(top, c.top) << c.name;
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(PresentedFrame, AnUnchangedPictureIsPresentedOnceASecond) {
    Picture picture;
    forgetPresentedFrame();
    int presented = 0;
    for (int frame = 0; frame < 3 * unchangedFramesPresented; ++frame) {
        if (!frameNeedsPresenting(picture.surface, 0, 0)) continue;
        ++presented;
        // Nothing changed, so the once-a-second present shows the whole picture again.
        int top, rows;
        presentedRows(top, rows);
        EXPECT_TRUE(rows == 0 || rows == 240) << rows;
    }
    EXPECT_EQ(presented, 3);
}

} // namespace
