// What the puzzle draws: board cells, the hand, the heads-up texts, and what the level loader
// and the hand's picture report on standard output.
#include <gtest/gtest.h>

#include <SDL/SDL_image.h>

#include "PuzzleTestRoom.h"
#include "app/ScreenOps.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/Hud.h"
#include "puzzle/LevelLoader.h"

namespace {

// Returns the pixel as 0xRRGGBB whatever the surface's own depth. Rows are pitch bytes apart,
// which may be more than width times pixel size, so the offset uses pitch.
Uint32 surfacePixel(SDL_Surface* surface, int x, int y) {
    Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
               x * surface->format->BytesPerPixel;
    // Starts at zero because the copy fills just BytesPerPixel bytes, one to four of them.
    Uint32 value = 0;
    memcpy(&value, p, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return r << 16 | g << 8 | b;
}

// The back surface holds a 16-bit colour: compare pictures at that depth.
Uint32 asDrawn(Uint32 rgb) {
    // Keeps the top 5 bits of red, 6 of green and 5 of blue: 0x123456 becomes 0x103450. Both sides
    // of a comparison go through this mask, so the low bits lost on the 16-bit surface do not
    // count as differences.
    return rgb & 0xf8fcf8;
}

// Pixels of the picture (all but the magenta key) found at (x, y) on the back surface.
int pictureMismatches(const char* path, int x, int y) {
    SDL_Surface* picture = IMG_Load(path);
    // A picture that cannot be loaded gives -1, so a caller expecting 0 mismatches fails instead
    // of passing on nothing.
    if (!picture) return -1;
    int mismatches = 0;
    for (int py = 0; py < picture->h && y + py < 240; ++py)
        for (int px = 0; px < picture->w && x + px < 320; ++px) {
            Uint32 want = surfacePixel(picture, px, py);
            // The key is tested on the full-depth colour, before masking, so a near-magenta pixel
            // is still compared.
            if (want != 0xff00ff && asDrawn(want) != asDrawn(backPixel(x + px, y + py)))
                ++mismatches;
        }
    SDL_FreeSurface(picture);
    return mismatches;
}

void clearBack() {
    SDL_FillRect(gameContext.backSurface, nullptr, 0);
}

class PuzzleDrawing : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(PuzzleDrawing, CellsUseTheirPicturesAndTheCarriedShapeLiesOnTop) {
    // Indices are layer, column, row. A cell's picture starts at (40 + 12 * column, 34 + 12 *
    // row), so the last cell (19, 15) lies at (268, 214).
    gameContext.board[boardLayer][0][0] = -3;
    gameContext.board[boardLayer][19][15] = 13;
    gameContext.board[boardLayer][5][6] = -1;
    gameContext.board[heldLayer][5][6] = 4; // carried over a border cell
    clearBack();
    drawBoard();
    EXPECT_EQ(pictureMismatches("./graphics/border3.png", 40, 34), 0);
    EXPECT_EQ(pictureMismatches("./graphics/block13.png", 40 + 12 * 19, 34 + 12 * 15), 0);
    EXPECT_EQ(pictureMismatches("./graphics/block4.png", 40 + 12 * 5, 34 + 12 * 6), 0);
}

TEST_F(PuzzleDrawing, AnEmptyBoardDrawsNothing) {
    clearBack();
    drawBoard();
    // A 12-pixel cell spans 16 of these sample points, so a step of 3 is fine enough to notice a
    // drawn cell.
    for (int y = 0; y < 240; y += 3)
        for (int x = 0; x < 320; x += 3)
            ASSERT_EQ(backPixel(x, y), 0u) << x << "," << y;
}

TEST_F(PuzzleDrawing, HandStandsOnTheCornerOfItsCellUnlessHidden) {
    HandCursor& hand = gameContext.handCursor;
    hand.setPosition(7, 9);
    clearBack();
    hand.draw();
    EXPECT_EQ(pictureMismatches("./graphics/hand.png", 40 + 12 * 7, 34 + 12 * 9), 0);
    hand.hide();
    clearBack();
    hand.draw();
    // Six pixels in from the corner is the middle of the 12-pixel cell, here (130, 148).
    EXPECT_EQ(backPixel(40 + 12 * 7 + 6, 34 + 12 * 9 + 6), 0u);
    hand.show();
}

TEST(HandCursorPicture, MissingPictureIsReportedAndTheHandIsNotDrawn) {
    HeadlessGame game;
    std::remove("graphics/hand.png");
    // The hand is built after the file is gone and inside the capture, so a report from either its
    // constructor or draw() lands in output.
    std::string output = captureStdout([] {
        HandCursor hand;
        clearBack();
        hand.draw();
    });
    EXPECT_EQ(output, "Missing picture: ./graphics/hand.png (the hand is not drawn)\n");
    EXPECT_EQ(backPixel(46, 40), 0u);
}

// The texts as the font draws them at their places, on a black screen.
SDL_Surface* expectedHud(const char* room, const char* time) {
    clearBack();
    for (auto [text, x] : {std::pair{room, 30}, std::pair{time, 175}}) {
        SDL_Surface* rendered = TTF_RenderText_Solid(gameContext.font, text, colorWhite);
        blitImage(rendered, nullptr, x, 0);
        SDL_FreeSurface(rendered);
    }
    // The caller owns this copy and must free it.
    return copyBackSurface();
}

TEST_F(PuzzleDrawing, HudShowsTheRoomAndTheTimeSpent) {
    ASSERT_NE(gameContext.font, nullptr);
    // The time is clock minus start in seconds: 4725 - 1000 = 3725 = 3600 + 2 * 60 + 5, shown as
    // 01:02:05. The last case, 359999, is one second short of 100 hours.
    const struct {
        int room, start, clock;
        const char *roomText, *timeText;
    } cases[] = {
        {7, 1000, 4725, "Room Number: 7", "Time: 01:02:05"},
        {36, 50, 50, "Room Number: 36", "Time: 00:00:00"},
        {1, 0, 359999, "Room Number: 1", "Time: 99:59:59"},
    };
    for (const auto& c : cases) {
        // Must come before drawHud(), since it paints its texts on the same back surface.
        SDL_Surface* expected = expectedHud(c.roomText, c.timeText);
        gameContext.roomNumber = c.room;
        gameContext.roomStartTime = c.start;
        gameContext.roomClockTime = c.clock;
        clearBack();
        drawHud();
        EXPECT_EQ(differingPixels(expected, gameContext.backSurface, {0, 0, 320, 40}), 0)
            << c.timeText;
        SDL_FreeSurface(expected);
    }
}

TEST(LevelLoader, ReportsWhatItLoadedAndWhatItMended) {
    TempRunDir dir;
    std::string full;
    // Values run down one column of 16 after another, so value 17 is cell (1, 1) and value 300 =
    // 18 * 16 + 12 is cell (18, 12). Both lie just outside or beyond the accepted range -7..13.
    for (int k = 0; k < 320; ++k)
        full += (k == 17 ? "14" : k == 300 ? "-9" : "0") + std::string(",");
    const struct {
        const char* name;
        int room;
        std::string text;
        std::string output;
    } cases[] = {
        {"missing", 99, "", "File load Failed:./levels/level99.lev\n"},
        {"out of range", 5, full,
         "File load Success:./levels/level5.lev\n"
         "Level file ./levels/level5.lev: cell (1, 1) holds a value outside -7..13, left empty\n"
         "Level file ./levels/level5.lev: cell (18, 12) holds a value outside -7..13, left "
         "empty\n"},
        {"short", 6, "1,2,3,\n-4,x,5",
         "File load Success:./levels/level6.lev\n"
         "Level file ./levels/level6.lev: only 4 of 320 values could be read, the rest left "
         "empty\n"},
    };
    for (const auto& c : cases) {
        // An empty text writes no file, which is how the "missing" case gets its failed load.
        if (!c.text.empty()) writeLevelFile(c.room, c.text);
        gameContext.roomNumber = c.room;
        EXPECT_EQ(captureStdout(loadLevel), c.output) << c.name;
    }
    // The board still holds the last case, "short". Reading stops at the x, so -4 is the fourth
    // and last value, in column 0, row 3, and the 5 behind the x is not taken up.
    EXPECT_EQ(gameContext.board[boardLayer][0][3], -4);
    EXPECT_EQ(gameContext.board[boardLayer][0][4], 0);
}

} // namespace
