// Story screen: which room number tells which text, pages, typewriter, buttons and music.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "menus/StoryPages.h"
#include "menus/StoryTexts.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Where the old man's words appear: right of x 50, above the fairy at y 175.
const SDL_Rect textArea = {50, 50, 270, 120};

// Checks the screen against pictures drawn during the test instead of stored ones.
// differenceFromPage puts the text on a fresh copy of the background with the game's own font, and
// a result of 0 means the text area matches pixel for pixel.
class StoryScreen : public testing::Test {
  protected:
    HeadlessGame game;

    // Pixels of the text area that differ from the old man showing `count` characters of text.
    int differenceFromPage(const char* page, int32_t count) {
        SDL_Surface* reference = referenceSurface("graphics/oldman.png");
        // Position, line spacing and colour must match what the screen uses, or every comparison
        // would report differences.
        drawText(reference, gameContext.font, page, count, 50, 50, 5, colorBlack);
        int wrong = differingPixels(reference, textArea);
        SDL_FreeSurface(reference);
        return wrong;
    }
};

TEST_F(StoryScreen, RoomsWithoutAStoryPassStraightOn) {
    // Mostly the neighbours of the rooms that have a story, 0, 11, 12, 35 and 36, to catch a
    // choice that is off by one.
    for (int32_t roomNumber : {1, 5, 10, 13, 34}) {
        gameContext.roomNumber = roomNumber;
        Mix_PlayMusic(gameContext.music[1], -1);
        ScreenRun run = runScreen(game, Story, runStoryScreen, ScriptedPad());
        EXPECT_EQ(gameContext.gameState, NextStage) << roomNumber;
        // The screen hands over before its first frame, which is why an empty pad is enough.
        EXPECT_EQ(run.frames, 0) << roomNumber;
        EXPECT_NE(Mix_PlayingMusic(), 0) << "music left alone at " << roomNumber;
        EXPECT_EQ(gameContext.roomNumber, roomNumber);
    }
}

// Each story shows its own first page; button 12 turns every page and ends on the last.
TEST_F(StoryScreen, EachStoryHasItsPagesAndSuccessor) {
    const struct {
        int32_t roomNumber;
        int text;
        int pages;
        GameState after;
    } cases[] = {{0, 0, 2, NextStage},
                 {11, 1, 2, NextStage},
                 {12, 2, 2, NextStage},
                 {35, 3, 3, NextStage},
                 {36, 4, 1, Credits}};
    auto pages = std::make_unique<StoryPages>();
    for (auto c : cases) {
        splitPages(storyTexts[c.text], *pages);
        gameContext.roomNumber = c.roomNumber;
        const int typed = 2 * 120; // time enough to type any page
        // Both start at values no row expects, so a watcher that never reached its frame fails the
        // test.
        int firstPageWrong = -1;
        GameState beforeLastPress = Quit;
        watchFrames([&](int f) {
            // At frame 239 the typewriter has reached (239 + 1) / 2 = 120 characters, and the
            // first press is still two frames away.
            if (f == typed - 1) firstPageWrong = differenceFromPage(pages->pages[0], 254);
            // One frame before the last press: with three pages the presses fall at 241, 243 and
            // 245, and this looks at 244.
            if (f == typed + 2 * (c.pages - 1)) beforeLastPress = gameContext.gameState;
        });
        ScriptedPad pad;
        for (int page = 0; page < c.pages; ++page)
            pad.tap(typed + 2 * page + 1, ButtonA);
        ScreenRun run = runScreen(game, Story, runStoryScreen, pad);
        EXPECT_EQ(firstPageWrong, 0) << "story " << c.text;
        EXPECT_EQ(beforeLastPress, Story) << "story " << c.text;
        EXPECT_EQ(gameContext.gameState, c.after) << "story " << c.text;
        EXPECT_EQ(run.frames, typed + 2 * c.pages) << "story " << c.text;
        EXPECT_NE(Mix_PlayingMusic(), 0) << "the old man's tune plays on";
    }
}

TEST_F(StoryScreen, TypewriterShowsACharacterEverySecondFrame) {
    gameContext.roomNumber = 0;
    auto pages = std::make_unique<StoryPages>();
    splitPages(storyTexts[0], *pages);
    const int32_t length = int32_t(strlen(pages->pages[0]));
    std::vector<std::string> faults;
    watchFrames([&](int f) {
        // Covers the start, the middle, the frame on which the last character appears, 2 * length
        // - 1, and a later one where the count must stay at length.
        for (int look : {0, 1, 2, 9, 30, 2 * length - 1, 2 * length + 6}) {
            if (f != look) continue;
            // Frame 0 shows nothing, frames 1 and 2 one character and frame 9 five.
            int32_t shown = std::min((f + 1) / 2, length);
            int wrong = differenceFromPage(pages->pages[0], shown);
            if (wrong)
                faults.push_back("frame " + std::to_string(f) + ": " + std::to_string(wrong));
        }
    });
    // B comes two frames after the last look, so the screen is still open for all of them.
    runScreen(game, Story, runStoryScreen, ScriptedPad().tap(2 * length + 8, ButtonB));
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(StoryScreen, NextPageStartsEmptyEvenWhileTyping) {
    gameContext.roomNumber = 35;
    auto pages = std::make_unique<StoryPages>();
    splitPages(storyTexts[3], *pages);
    int wrongAfterTurn = -1, wrongLater = -1;
    watchFrames([&](int f) {
        if (f == 10) wrongAfterTurn = differenceFromPage(pages->pages[1], 0);
        // The count starts again at the page turn: 11 frames after it, (11 + 1) / 2 = 6 characters
        // are due.
        if (f == 21) wrongLater = differenceFromPage(pages->pages[1], 6);
    });
    runScreen(game, Story, runStoryScreen, ScriptedPad().tap(10, ButtonY).tap(30, ButtonX));
    EXPECT_EQ(wrongAfterTurn, 0);
    EXPECT_EQ(wrongLater, 0);
    EXPECT_EQ(gameContext.gameState, NextStage);
}

TEST_F(StoryScreen, ButtonsThatEndTheStory) {
    // The stick click on room 0 turns to its second page, so the state is still Story, whereas A
    // on room 36 ends a story of one page. Select is the one button here that stops the music.
    const struct {
        int32_t roomNumber;
        int button;
        GameState after;
        bool musicPlays;
    } cases[] = {{35, ButtonB, NextStage, true},     {35, ButtonX, NextStage, true},
                 {0, ButtonStickClick, Story, true}, {36, ButtonB, Credits, true},
                 {36, ButtonA, Credits, true},       {11, ButtonSelect, Title, false},
                 {0, ButtonStart, Story, true},      {0, ButtonVolumeUp, Story, true}};
    for (auto c : cases) {
        gameContext.roomNumber = c.roomNumber;
        GameState after = Quit;
        watchFrames([&](int f) {
            if (f == 3) after = gameContext.gameState;
        });
        // The B at frame 5 ends the runs in which the tested button did not leave the screen. The
        // state is therefore taken at frame 3, before B can change it.
        runScreen(game, Story, runStoryScreen, ScriptedPad().tap(3, c.button).tap(5, ButtonB));
        EXPECT_EQ(after, c.after) << c.roomNumber << " button " << c.button;
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.musicPlays) << c.roomNumber << " button " << c.button;
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber);
    }
}

TEST_F(StoryScreen, EmptyLineOfTheLastPageStaysEmpty) {
    gameContext.roomNumber = 35;
    // The 5 is the line spacing passed to drawText above, so this is the full distance between two
    // lines.
    int lineSkip = TTF_FontLineSkip(gameContext.font) + 5;
    // The third line, two line heights below the first at y 50.
    SDL_Rect emptyLine = {50, Sint16(50 + 2 * lineSkip), 270, Uint16(lineSkip)};
    int wrong = -1;
    watchFrames([&](int f) {
        // The last page opens at frame 4, so by now 296 frames have passed, time for 148
        // characters. An earlier look could find the line empty merely because typing had not
        // reached it.
        if (f != 300) return;
        SDL_Surface* reference = referenceSurface("graphics/oldman.png");
        wrong = differingPixels(reference, emptyLine);
        SDL_FreeSurface(reference);
    });
    runScreen(game, Story, runStoryScreen,
              ScriptedPad().tap(2, ButtonA).tap(4, ButtonA).tap(301, ButtonA));
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(gameContext.gameState, NextStage);
}

} // namespace
