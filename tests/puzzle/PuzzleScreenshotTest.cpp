// Room 1 of the game's own levels played to the end on the scripted pad, with pictures of the
// room in play and of the stage-clear screen (saved to $PENTACOVE_SHOTS when it is set).
#include <gtest/gtest.h>

#include <cstdlib>

#include "PuzzleTestRoom.h"
#include "app/Screens.h"
#include "platform/Clock.h"
#include "puzzle/SolvedTest.h"

namespace {

void keepShot(SDL_Surface* surface, const char* name) {
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(savePng(surface, std::string("shots/") + name));
    if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
        savePng(surface, std::string(dir) + "/" + name);
}

// The bar into the frame's right column, the upper corner down into the bottom, the left
// corner turned twice and slid into the top.
ScriptedPad roomOneSolution() {
    return ScriptedPad()
        .hold(1, 3, ButtonRight)
        .tap(5, ButtonA)
        .hold(6, 8, ButtonLeft)
        .tap(10, ButtonA)
        .hold(12, 12, ButtonUpLeft)
        .hold(13, 16, ButtonUp)
        .tap(18, ButtonA)
        .hold(19, 23, ButtonDown)
        .tap(25, ButtonA)
        .hold(27, 27, ButtonUpLeft)
        .hold(28, 30, ButtonLeft)
        .tap(32, ButtonA)
        .tap(33, ButtonB)
        .tap(34, ButtonB)
        .hold(35, 38, ButtonRight)
        .tap(40, ButtonA)
        .tap(50, ButtonStart);
}

TEST(PuzzleScreenshots, RoomOnePlayedToTheStageClearScreen) {
    HeadlessGame game;
    gameContext.roomNumber = 1;
    SDL_Surface* inPlay = nullptr;
    SDL_Surface* handShown = nullptr;
    std::string output = runScreen(Game, runPuzzleScreen, roomOneSolution(), [&](int frame) {
        advanceFakeClock(1500);
        if (frame == 11) handShown = copyBackSurface();
        if (frame == 36) inPlay = copyBackSurface();
    });
    EXPECT_NE(output.find("File load Success:./levels/level1.lev\n"), std::string::npos);
    ASSERT_EQ(gameContext.gameState, StageClear) << boardText(gameContext.board);
    EXPECT_TRUE(isPuzzleSolved(gameContext.board, 1));
    EXPECT_EQ(gameContext.roomClockTime - gameContext.roomStartTime, 60); // 40 frames of 1.5 s
    SDL_Surface* cleared = nullptr;
    watchFrames([&](int frame) {
        if (frame == 45) cleared = copyBackSurface();
    });
    runStageClearScreen();
    watchFrames(nullptr);
    EXPECT_EQ(gameContext.gameState, Story);
    keepShot(handShown, "puzzle-hand.png");
    keepShot(inPlay, "puzzle-carrying.png");
    keepShot(cleared, "stageclear.png");
    SDL_FreeSurface(handShown);
    SDL_FreeSurface(inPlay);
    SDL_FreeSurface(cleared);
}

} // namespace
