// The credits: the text's shape, the typewriter, the buttons and the font style left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "app/CreditsScreen.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Checks the credits text on its own, then the running screen. creditLines cuts creditsText at
// line feeds for the two text tests, while the fixture's tests drive runCreditsScreen through
// runScreen with a ScriptedPad whose last press leaves the screen. A watcher handed to watchFrames
// before the run looks at single frames as they pass; the checks after the run see what the screen
// left in gameContext and in the picture.
std::vector<std::string> creditLines() {
    std::vector<std::string> lines;
    std::stringstream text(creditsText);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

TEST(CreditsText, TenLinesWithTheNinthEmpty) {
    std::vector<std::string> lines = creditLines();
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 36u) << lines[i];
        EXPECT_EQ(lines[i].empty(), i == 8) << "line " << i + 1;
    }
}

TEST(CreditsText, FitsTheScreenInTheGameFont) {
    HeadlessGame game;
    ASSERT_NE(gameContext.font, nullptr);
    // The text starts at y 40, so ten lines fit above 240 only if the font's line skip is at most
    // 20 pixels.
    EXPECT_LE(40 + 10 * TTF_FontLineSkip(gameContext.font), 240);
    for (const std::string& line : creditLines()) {
        int w = 0, h = 0;
        TTF_SizeText(gameContext.font, line.c_str(), &w, &h);
        EXPECT_LE(30 + w, 320) << line;
    }
}

class CreditsScreen : public testing::Test {
  protected:
    HeadlessGame game;
    const int32_t length = static_cast<int32_t>(std::strlen(creditsText));
};

// After frame n (from 0) the screen shows the first n + 1 characters, then the whole text.
TEST_F(CreditsScreen, TypesOneCharacterPerFrame) {
    // The looks bracket the end of the typing: frame length - 2 still lacks one character, length
    // - 1 is the first with all of them, and at length + 10 the min below holds the count at
    // length.
    const int looks[] = {0, 1, 36, 100, length - 2, length - 1, length + 10};
    std::vector<std::string> faults;
    watchFrames([&](int frame) {
        for (int look : looks) {
            if (frame != look) continue;
            int32_t shown = std::min(frame + 1, length);
            SDL_Surface* reference = referenceSurface("graphics/paper.png");
            drawText(reference, gameContext.font, creditsText, shown, 30, 40, 0, colorBlack);
            // Only the rows from 40 down are compared, because the reference picture has no
            // heading.
            int wrong = differingPixels(reference, {0, 40, 320, 200});
            if (wrong)
                faults.push_back("frame " + std::to_string(frame) + ": " + std::to_string(wrong) +
                                 " pixels differ");
            SDL_FreeSurface(reference);
        }
    });
    ScriptedPad pad;
    // The press comes two frames after the last look; an earlier one would end the screen before
    // that look was taken.
    pad.tap(length + 12, ButtonStart);
    runScreen(game, Credits, runCreditsScreen, pad);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(CreditsScreen, VolumeButtonsStayAndAnyOtherLeaves) {
    const struct {
        int button;
        GameState state;
        int32_t volume;
    } cases[] = {{ButtonVolumeUp, Credits, 72}, {ButtonVolumeDown, Credits, 56},
                 {ButtonUp, Title, 64},         {ButtonStart, Title, 64},
                 {ButtonSelect, Title, 64},     {ButtonA, Title, 64},
                 {ButtonB, Title, 64},          {ButtonStickClick, Title, 64}};
    for (const auto& c : cases) {
        gameContext.volume = 64;
        // Quit is expected by no case, so a run that never reaches frame 5 fails the check on
        // after.
        GameState after = Quit;
        watchFrames([&](int frame) {
            if (frame == 5) after = gameContext.gameState;
        });
        ScriptedPad pad;
        // The second tap ends the two runs that a volume button keeps on the screen, which is why
        // every case finishes in Title.
        pad.tap(5, c.button).tap(9, ButtonA);
        ScreenRun run = runScreen(game, Credits, runCreditsScreen, pad);
        EXPECT_EQ(after, c.state) << "button " << c.button;
        EXPECT_EQ(gameContext.volume, c.volume) << "button " << c.button;
        EXPECT_EQ(gameContext.gameState, Title);
        EXPECT_EQ(TTF_GetFontStyle(gameContext.font), TTF_STYLE_NORMAL);
    }
}

TEST_F(CreditsScreen, HeadingIsUnderlinedAboveTheText) {
    ScriptedPad pad;
    pad.tap(3, ButtonStart);
    runScreen(game, Credits, runCreditsScreen, pad);
    SDL_Surface* plain = referenceSurface("graphics/paper.png");
    drawText(plain, gameContext.font, "CREDITS", 7, 128, 20, 0, colorBlack);
    SDL_Rect heading = {128, 20, 80, 20};
    SDL_Surface* reference = referenceSurface("graphics/paper.png");
    TTF_SetFontStyle(gameContext.font, TTF_STYLE_UNDERLINE);
    drawText(reference, gameContext.font, "CREDITS", 7, 128, 20, 0, colorBlack);
    TTF_SetFontStyle(gameContext.font, TTF_STYLE_NORMAL);
    EXPECT_EQ(differingPixels(reference, heading), 0);
    // The counterpart of the check above: if a plain heading matched too, the rectangle would
    // prove nothing about the underline.
    EXPECT_GT(differingPixels(plain, heading), 0);
    SDL_FreeSurface(plain);
    SDL_FreeSurface(reference);
}

} // namespace
