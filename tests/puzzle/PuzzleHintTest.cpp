// Hints in the puzzle room: the hinted shape and its target outlined, blinking, and only there;
// asking again shows another shape; a room with no way on says so and marks the shape to lift.
// Pictures go to shots/ (and $PENTACOVE_SHOTS when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "PuzzleTestRoom.h"
#include "app/Screens.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/HintDisplay.h"

namespace {

void keepShot(SDL_Surface* surface, const char* name) {
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(savePng(surface, std::string("shots/") + name));
    if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
        savePng(surface, std::string(dir) + "/" + name);
}

// The back surface at the first frame a hint shows, seven frames later (the outline off) and
// the hints shown, for a pad that asks at frame 2 (and maybe again later).
struct HintFrames {
    SDL_Surface* lit = nullptr;
    SDL_Surface* dark = nullptr;
    std::vector<Hint> hints;
    ~HintFrames() {
        SDL_FreeSurface(lit);
        SDL_FreeSurface(dark);
    }
};

void watchHints(HintFrames& frames, int room, const ScriptedPad& pad) {
    gameContext.roomNumber = room;
    int answers = hintAnswers(), litFrame = -1;
    runScreen(Game, runPuzzleScreen, pad, [&](int frame) {
        if (hintAnswers() != answers) {
            answers = hintAnswers();
            frames.hints.push_back(shownHint());
            if (litFrame < 0) {
                litFrame = frame;
                frames.lit = copyBackSurface();
            }
        }
        if (frame == litFrame + 7) frames.dark = copyBackSurface();
    });
}

// The screen rectangle of a set of grid cells, widened by `margin` pixels all round.
SDL_Rect cellsArea(std::vector<GridCell> cells, int margin = 0) {
    int left = boardColumns, right = 0, top = boardRows, bottom = 0;
    for (const GridCell& cell : cells) {
        left = std::min(left, cell.column), right = std::max(right, cell.column);
        top = std::min(top, cell.row), bottom = std::max(bottom, cell.row);
    }
    return {Sint16(gridLeft + cellSize * left - margin), Sint16(gridTop + cellSize * top - margin),
            Uint16(cellSize * (right - left + 1) + 2 * margin),
            Uint16(cellSize * (bottom - top + 1) + 2 * margin)};
}

std::vector<GridCell> cellsOf(int shape) {
    std::vector<GridCell> cells;
    for (const auto& [x, y] : gameCells(boardLayer))
        if (gameContext.board[boardLayer][x][y] == shape) cells.push_back(GridCell{x, y});
    return cells;
}

const SDL_Rect wholeScreen = {0, 0, 320, 240};

TEST(PuzzleHints, TheHintedShapeAndItsPlaceBlinkAndAskingAgainShowsTheNext) {
    HeadlessGame game;
    HintFrames frames;
    watchHints(frames, 12, ScriptedPad().tap(2, ButtonHint).tap(40, ButtonR).tap(60, ButtonSelect));
    ASSERT_EQ(frames.hints.size(), 2u);
    ASSERT_TRUE(frames.lit && frames.dark);
    const Hint& hint = frames.hints[0];
    ASSERT_EQ(hint.kind, HintKind::Place);
    EXPECT_NE(frames.hints[1].place.shape, hint.place.shape);
    EXPECT_TRUE(gameContext.roomHinted);
    // The outline shows on the target and around the shape where it lies, and nowhere else.
    SDL_Rect target = cellsArea(hint.place.cells), shape = cellsArea(cellsOf(hint.place.shape), 2);
    EXPECT_GT(differingPixels(frames.lit, frames.dark, target), 2 * cellSize);
    EXPECT_GT(differingPixels(frames.lit, frames.dark, shape), 2 * cellSize);
    EXPECT_EQ(differingPixels(frames.lit, frames.dark, wholeScreen),
              differingPixels(frames.lit, frames.dark, target) +
                  differingPixels(frames.lit, frames.dark, shape));
    keepShot(frames.lit, "puzzle-hint.png");
}

TEST(PuzzleHints, WithNoWayOnTheRoomSaysSoAndMarksTheShapeToLift) {
    HeadlessGame game;
    // The straight three stands in the middle of the square: two straight gaps for two corners.
    writeLevelFile(smallRoomNumber,
                   {"....................", ".#####....1.........", ".#:3:#....11...2....",
                    ".#:3:#.........22...", ".#:3:#..............", ".#####.............."});
    HintFrames frames;
    watchHints(frames, smallRoomNumber, ScriptedPad().tap(2, ButtonHint).tap(30, ButtonSelect));
    ASSERT_EQ(frames.hints.size(), 1u);
    EXPECT_EQ(frames.hints[0].kind, HintKind::Lift);
    EXPECT_EQ(frames.hints[0].place.shape, 3);
    ASSERT_TRUE(frames.lit && frames.dark);
    SDL_Rect marked = cellsArea(cellsOf(3), 2);
    EXPECT_GT(differingPixels(frames.lit, frames.dark, marked), 2 * cellSize);
    EXPECT_EQ(differingPixels(frames.lit, frames.dark, wholeScreen),
              differingPixels(frames.lit, frames.dark, marked)); // the text stays on
    keepShot(frames.lit, "puzzle-hint-stuck.png");
}
} // namespace

namespace {
// A hint is about the board the player sees: asked for and then overtaken by a pick-up in the
// same frame, its answer (there at once: the room is small) never shows; asked again, it shows.
TEST(PuzzleHints, AHintForABoardNoLongerThereNeverShows) {
    // The hand starts on the straight three, at (10, 8).
    const std::vector<std::string> room = {
        "", "", "  #####",     "  #...#",     "  #222#",    "  #####",
        "", "", "          1", "          1", "          1"};
    HeadlessGame game;
    writeLevelFile(smallRoomNumber, room);
    gameContext.roomNumber = smallRoomNumber;
    int shownBefore = -1, shownAfter = -1;
    bool carried = false;
    ScriptedPad pad;
    pad.tap(2, ButtonR).tap(2, ButtonA).tap(20, ButtonHint).tap(40, ButtonSelect);
    runScreen(Game, runPuzzleScreen, pad, [&](int frame) {
        if (frame == 2) carried = !gameCells(heldLayer).empty();
        if (hintOnScreen() && frame < 20 && shownBefore < 0) shownBefore = frame;
        if (hintOnScreen() && frame >= 20 && shownAfter < 0) shownAfter = frame;
    });
    ASSERT_TRUE(carried) << "the pick-up did not happen";
    EXPECT_EQ(shownBefore, -1) << "a hint for the board before the pick-up showed at frame "
                               << shownBefore;
    EXPECT_EQ(shownAfter, 20);
}

// The frames a question takes at the room's share of nodes a frame, with the plan as the
// visit has it (what earlier questions proved stays in it).
int framesOfSearch(HintPlan& visit, const BoardCells& board, int room) {
    HintQuestion question(visit, board, room, PlayMemory{});
    int frames = 1;
    while (!question.step(hintNodesPerFrame))
        ++frames;
    return frames;
}

// Moves an outside shape one cell to the right (its cells there are free).
void nudgeShape(int shape) {
    std::vector<GridCell> cells = cellsOf(shape);
    for (const GridCell& cell : cells)
        gameContext.board[boardLayer][cell.column][cell.row] = 0;
    for (const GridCell& cell : cells)
        gameContext.board[boardLayer][cell.column + 1][cell.row] = shape;
}

struct Answering {
    int answerFrame = -1;
    int thinkingFrames = 0;
    int searchFrames = 0; // the frames the search takes on the board the answer is for
    Hint hint;
};

// Puts a shape down on the cells given (they are free).
void placeShape(int shape, const std::vector<GridCell>& cells) {
    for (const GridCell& cell : cellsOf(shape))
        gameContext.board[boardLayer][cell.column][cell.row] = 0;
    for (const GridCell& cell : cells)
        gameContext.board[boardLayer][cell.column][cell.row] = shape;
}

// Room 20 with its P shape put down where no covering of the room puts it. Without the room's
// hint book the search must prove that the room cannot be finished, which takes it many
// frames; the book knows it at once. The hint is asked at frame 2; with `nudgeAt`, shape 6
// (outside the area) moves one cell at that frame.
Answering askOnStuckRoom(int nudgeAt, bool withBook = false) {
    const int room = 20;
    useHintBooks(withBook);
    HeadlessGame game;
    gameContext.roomNumber = room;
    int answers = hintAnswers();
    Answering seen;
    // The room's search as the screen runs it: the visit's plan from the room's start, the
    // question asked at frame 2 run a share each frame until the nudge, then the new one.
    HintPlan visit;
    BoardCells asked;
    runScreen(Game, runPuzzleScreen, ScriptedPad().tap(2, ButtonHint).tap(120, ButtonSelect),
              [&](int frame) {
                  if (frame == 0) visit = startingPlan(gameContext.board, room, nullptr);
                  if (frame == 1) {
                      placeShape(5, {{7, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}});
                      std::memcpy(asked, gameContext.board, sizeof asked);
                      HintPlan fresh = startingPlan(gameContext.board, room, nullptr);
                      seen.searchFrames = framesOfSearch(fresh, gameContext.board, room);
                  }
                  if (frame == nudgeAt) {
                      nudgeShape(6);
                      HintQuestion overtaken(visit, asked, room, PlayMemory{});
                      for (int share = 2; share <= nudgeAt; ++share)
                          overtaken.step(hintNodesPerFrame);
                      seen.searchFrames = framesOfSearch(visit, gameContext.board, room);
                  }
                  seen.thinkingFrames += hintThinking();
                  if (hintAnswers() != answers && seen.answerFrame < 0) {
                      seen.answerFrame = frame;
                      seen.hint = shownHint();
                  }
              });
    useHintBooks(true);
    return seen;
}

// The search runs the same share of nodes every frame, so the answer comes on the same frame
// every run, on any machine: as many frames after the press as the search needs, "thinking"
// in between.
TEST(PuzzleHints, ALongSearchAnswersOnTheSameFrameEveryRun) {
    Answering first = askOnStuckRoom(-1), second = askOnStuckRoom(-1);
    ASSERT_GT(first.searchFrames, 3) << "the board no longer needs a long search";
    EXPECT_EQ(first.answerFrame, 2 + first.searchFrames - 1);
    EXPECT_EQ(first.thinkingFrames, first.searchFrames - 1);
    EXPECT_EQ(second.answerFrame, first.answerFrame);
    EXPECT_EQ(second.hint.kind, HintKind::Lift);
    EXPECT_EQ(second.hint.place.shape, first.hint.place.shape);
}

// The room's hint book answers the same, in the press's own frame.
TEST(PuzzleHints, TheRoomsBookAnswersAStuckBoardAtOnce) {
    Answering searched = askOnStuckRoom(-1), read = askOnStuckRoom(-1, true);
    EXPECT_EQ(read.answerFrame, 2);
    EXPECT_EQ(read.thinkingFrames, 0);
    EXPECT_EQ(read.hint.kind, searched.hint.kind);
    EXPECT_EQ(read.hint.place.shape, searched.hint.place.shape);
}

// A board changed while the search runs starts the search afresh for the board as it is now.
TEST(PuzzleHints, ABoardChangedWhileSearchingStartsTheSearchAgain) {
    const int nudgeAt = 4; // before the search asked at frame 2 can answer
    Answering changed = askOnStuckRoom(nudgeAt);
    ASSERT_GT(askOnStuckRoom(-1).answerFrame, nudgeAt);
    EXPECT_EQ(changed.answerFrame, nudgeAt + changed.searchFrames);
    EXPECT_EQ(changed.thinkingFrames, changed.answerFrame - 2);
}
} // namespace
