// The pixel font: every character, crisp at 25 points, and small enough for the heads-up line.
#include <string>

#include "FontFixture.h"
#include "PictureProbe.h"

namespace {
// Gathers the 95 characters from the space (32) to the tilde (126). Stopping at 127 leaves out the
// delete control character and keeps c within a signed char.
std::string printableAscii() {
    std::string s;
    for (char c = 32; c < 127; ++c)
        s += c;
    return s;
}
} // namespace

TEST_F(GameFont, ProvidesEveryPrintableAsciiCharacter) {
    for (Uint16 c = 32; c < 127; ++c)
        EXPECT_TRUE(TTF_GlyphIsProvided(font, c)) << "character " << c;
}

TEST_F(GameFont, OutlinesLieOnThePixelGridAt25Points) {
    // Smoothed rendering shows grey pixels wherever an outline edge falls inside a pixel.
    SDL_Color black{0, 0, 0, 0}, white{255, 255, 255, 0};
    // Shaded rendering gives an 8-bit surface whose pixel values run from 0 for pure background to
    // 255 for full ink, so the raw bytes can be judged without looking up colours.
    SurfacePtr s(TTF_RenderText_Shaded(font, printableAscii().c_str(), white, black));
    ASSERT_TRUE(s);
    int partial = 0, full = 0;
    SDL_LockSurface(s.get());
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8 v = static_cast<Uint8*>(s->pixels)[y * s->pitch + x];
            partial += v != 0 && v != 255;
            full += v == 255;
        }
    SDL_UnlockSurface(s.get());
    // A blank surface would also have no partial pixels; the count of full ones rules that out.
    EXPECT_EQ(partial, 0);
    EXPECT_GT(full, 500);
}

TEST_F(GameFont, HeadsUpTextsFitBesideEachOther) {
    Coverage room = textCoverage(font, "Room Number: 36", 30, 0);
    Coverage clock = textCoverage(font, "Time: 99:59:59", 175, 0);
    int roomWidth = 0, clockWidth = 0, height = 0;
    TTF_SizeText(font, "Room Number: 36", &roomWidth, &height);
    TTF_SizeText(font, "Time: 99:59:59", &clockWidth, &height);
    // The advance widths are compared with the screen positions here because a Coverage drops ink
    // beyond column 319 and could not show an overrun.
    EXPECT_LT(30 + roomWidth, 175);
    EXPECT_LE(175 + clockWidth, 320);
    // The last ink column may be 170 at most, which leaves columns 171 to 174 blank before the
    // clock starts at 175.
    EXPECT_LT(room.bounds()[2], 175 - 4) << "the room number runs into the clock";
    EXPECT_LE(room.bounds()[3], 20) << "the heads-up text leaves the dark top line";
}

TEST_F(GameFont, LineSkipFitsTenCreditLines) {
    const int skip = TTF_FontLineSkip(font);
    EXPECT_LE(skip, 20);
    // The descent is negative, so subtracting it adds the depth below the baseline to the ascent.
    EXPECT_GE(skip, TTF_FontAscent(font) - TTF_FontDescent(font)) << "lines would overlap";
    // The tenth line starts nine skips below y 40: with a skip of 20 that is y 220, leaving 20
    // rows for its height.
    EXPECT_LE(40 + 9 * skip + TTF_FontHeight(font), 240);
}

TEST_F(GameFont, UnderlineRunsUnderTheWholeHeadingInsideItsSurface) {
    Coverage plain = textCoverage(font, "CREDITS", 0, 0);
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    Coverage underlined = textCoverage(font, "CREDITS", 0, 0);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    const auto letters = plain.bounds();
    int lineRow = -1;
    // Searches downwards from the row after the lowest letter ink and takes the first row inked
    // over nine tenths of the heading's span. If the letters run from column 0 to 70, 63 inked
    // pixels are enough. lineRow stays -1 when no row qualifies.
    for (int y = letters[3] + 1; y < 40 && lineRow < 0; ++y) {
        int run = 0;
        for (int x = letters[0]; x <= letters[2]; ++x)
            run += underlined.at(x, y);
        if (run >= (letters[2] - letters[0]) * 9 / 10) lineRow = y;
    }
    ASSERT_GE(lineRow, 0) << "no underline below the letters";
    EXPECT_LE(lineRow - letters[3], 3) << "the underline hangs far below the letters";
}
