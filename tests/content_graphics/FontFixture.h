// The game's font opened as the game opens it (25 points), shared by the font and layout tests.
#pragma once
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

class GameFont : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) TTF_Init();
        font = TTF_OpenFont("font.ttf", 25);
    }
    static void TearDownTestSuite() {
        if (font) TTF_CloseFont(font);
        font = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(font, nullptr) << "font.ttf does not open: " << TTF_GetError();
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    static inline TTF_Font* font = nullptr;
};
