// Kept texts: a text drawn again from the cache looks exactly as one rendered afresh, and a
// change of colour, style or words is never answered with the picture of another text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/TextCache.h"
#include "support/Harness.h"

namespace {

// The back surface's pixels after drawing `draw` onto a cleared back surface.
template <typename Draw> std::string pictureOf(Draw draw) {
    SDL_Surface* back = gameContext.backSurface;
    SDL_FillRect(back, nullptr, SDL_MapRGB(back->format, 40, 80, 120));
    draw();
    return std::string(static_cast<const char*>(back->pixels), back->pitch * back->h);
}

std::string freshPicture(const char* text, SDL_Color colour) {
    return pictureOf([&] {
        SDL_Surface* rendered = TTF_RenderText_Solid(gameContext.font, text, colour);
        SDL_Rect place = {20, 30, 0, 0};
        SDL_BlitSurface(rendered, nullptr, gameContext.backSurface, &place);
        SDL_FreeSurface(rendered);
    });
}

std::string drawnPicture(const char* text, SDL_Color colour) {
    return pictureOf([&] {
        drawText(gameContext.backSurface, gameContext.font, text, strlen(text), 20, 30, 0, colour);
    });
}

TEST(TextCache, KeptTextsLookAsRenderedAfresh) {
    HeadlessGame game;
    ASSERT_NE(gameContext.font, nullptr);
    struct Case {
        const char* text;
        SDL_Color colour;
        int style;
    };
    const Case cases[] = {{"Room 36", colorBlack, TTF_STYLE_NORMAL},
                          {"Room 36", colorWhite, TTF_STYLE_NORMAL},
                          {"Room 36", colorBlack, TTF_STYLE_UNDERLINE},
                          {"Room 3", colorBlack, TTF_STYLE_NORMAL}};
    // Twice over: the second round draws every text from the cache.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            TTF_SetFontStyle(gameContext.font, c.style);
            EXPECT_EQ(drawnPicture(c.text, c.colour), freshPicture(c.text, c.colour))
                << c.text << " style " << c.style << " round " << round;
        }
    TTF_SetFontStyle(gameContext.font, TTF_STYLE_NORMAL);
}

// The menus draw their labels and headings through the line helpers: the second frame of the
// same texts renders nothing new, and each looks as the same text rendered afresh.
TEST(TextCache, TheMenusLinesAreKept) {
    HeadlessGame game;
    const char* labels[] = {"ROOM SELECT", "Room 1", "A", "B"};
    auto drawFrame = [&] {
        drawCentredTextLine(labels[0], 20, colorBlack);
        for (int i = 1; i < 4; ++i)
            drawTextLine(labels[i], 20, 30, colorBlack);
    };
    forgetRenderedTexts();
    drawFrame();
    EXPECT_EQ(keptTextCount(), 4u);
    drawFrame();
    EXPECT_EQ(keptTextCount(), 4u);
    EXPECT_EQ(pictureOf([] { drawTextLine("Room 1", 20, 30, colorBlack); }),
              freshPicture("Room 1", colorBlack));
}

TEST(TextCache, ATextTypedOutLetterByLetterKeepsDrawingRight) {
    HeadlessGame game;
    const std::string words(300, 'x');
    for (size_t length = 1; length <= 200; ++length) {
        std::string text = words.substr(0, length % 40 + 1) + std::to_string(length);
        ASSERT_EQ(drawnPicture(text.c_str(), colorWhite), freshPicture(text.c_str(), colorWhite))
            << text;
    }
}

} // namespace
