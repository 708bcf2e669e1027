// A player who only follows the game's hints: in the real puzzle room, on the scripted pad, it
// presses the hint button (H, or R on the console), carries the hinted shape where the hint
// shows it and asks again, until every one of the 36 rooms is solved; its times are kept
// apart as hinted bests.
#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleAutoplayer.h"
#include "app/Screens.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "platform/Clock.h"
#include "puzzle/HintDisplay.h"
#include "support/ScreenRun.h"

namespace {

class HintPlayer {
  public:
    explicit HintPlayer(int hintButton) : hintButton(hintButton) {}

    void onFrame(int frame) {
        advanceFakeClock(40); // 25 frames a second
        if (gameContext.gameState != Game) return;
        if (waiting && (hintAnswers() == answersBefore || hintThinking())) return;
        if (waiting) takeHint();
        if (problem) return;
        if (!hasTarget || targetReached()) return tap(frame, hintButton, true);
        const HandCursor& hand = gameContext.handCursor;
        int button = puzzle.nextButton(gameContext.board, hand.getColumn(), hand.getRow(),
                                       gameContext.shapeHeld);
        if (button >= 0) tap(frame, button, false);
    }

    int hints = 0;
    bool problem = false;

  private:
    void tap(int frame, int button, bool asksHint) {
        appendScriptedInput({{frame + 1, button, true}, {frame + 1, button, false}});
        if (!asksHint) return;
        waiting = true;
        answersBefore = hintAnswers();
        ++hints;
    }

    void takeHint() {
        waiting = false;
        const Hint& hint = shownHint();
        problem = hint.kind != HintKind::Place;
        Shape cells;
        for (const GridCell& cell : hint.place.cells)
            cells.push_back(Cell{cell.column, cell.row});
        std::sort(cells.begin(), cells.end());
        target = {hint.place.shape, cells};
        puzzle.follow({target});
        hasTarget = true;
    }

    bool targetReached() const {
        return !gameContext.shapeHeld &&
               cellsWithId(gameContext.board, boardLayer, target.first) == target.second;
    }

    int hintButton;
    PuzzleAutoplayer puzzle;
    std::pair<int, Shape> target;
    bool hasTarget = false, waiting = false;
    int answersBefore = 0;
};

TEST(HintPlayer, FollowingTheHintsInTheRealRoomSolvesEveryRoom) {
    HeadlessGame game;
    // A long search answers some frames after the press: this player waits for every answer.
    int frames = 0;
    for (int room = 1; room <= 36; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        gameContext.roomNumber = room;
        HintPlayer player(room % 2 ? ButtonHint : ButtonR);
        watchFrames([&](int frame) { player.onFrame(frame); });
        ScreenRun run = runScreen(game, Game, runPuzzleScreen, ScriptedPad(), 3000);
        watchFrames(nullptr);
        frames += run.frames;
        ASSERT_FALSE(player.problem) << "a hint did not say where a shape goes";
        ASSERT_EQ(gameContext.gameState, StageClear) << boardText(gameContext.board);
        EXPECT_GT(player.hints, 0);
        EXPECT_TRUE(gameContext.lastSolve.hinted);
        EXPECT_EQ(gameContext.lastSolve.room, room);
    }
    // Every room's time is kept, and only as a hinted best.
    BestTimes times = loadBestTimes(playerDataFile("besttimes.txt"));
    EXPECT_EQ(times.rooms.size(), 36u);
    for (const auto& [room, best] : times.rooms) {
        EXPECT_TRUE(best.hinted.has_value()) << room;
        EXPECT_FALSE(best.hintFree.has_value()) << room;
    }
    RecordProperty("frames", frames);
}
} // namespace
