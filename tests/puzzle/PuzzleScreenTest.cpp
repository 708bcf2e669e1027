// The puzzle screen played on the scripted pad: solving a room, restarting, leaving, the moves
// of a carried shape and the buttons that do nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleTestRoom.h"
#include "app/AudioIds.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "platform/Clock.h"

namespace {

// Printed once on entering the screen, before the first load line; a restart adds just another
// load line.
const char* const entryLines = "Game Started\nGame Started 2\nGame Started 3\nGame Started 4\n"
                               "Game Started 5\nGame Started 6\n";
// A std::string so that entryLines, a plain pointer, can be joined to it with +.
const std::string smallRoomLoaded = "File load Success:./levels/level7.lev\n";

class PuzzleScreen : public testing::Test {
  protected:
    // Runs after the game member is constructed, so the level file is written once the headless
    // game is set up. A test may overwrite the file before runScreen, because the screen loads it
    // on entry.
    void SetUp() override {
        writeLevelFile(smallRoomNumber, smallRoom);
        gameContext.roomNumber = smallRoomNumber;
    }
    HeadlessGame game;
};

// Hand from (10, 8) down to shape 1, pick it up, turn it to lie in row 11, slide it up-left
// onto the frame's bottom row (refused), then up into the gap, and drop it.
ScriptedPad solvingPad() {
    // Traced: two frames down bring the hand to (10, 10), and the turn lays the shape on columns
    // 9..11 of row 11. Six frames up-left reach columns 3..5 of row 5, the border row, where the
    // drop at frame 13 is refused. Two frames up reach row 3, the gap, and the drop at frame 17
    // solves the room.
    return ScriptedPad()
        .hold(1, 2, ButtonDown)
        .tap(4, ButtonA)
        .tap(5, ButtonB)
        .hold(6, 11, ButtonUpLeft)
        .tap(13, ButtonA)
        .hold(14, 15, ButtonUp)
        .tap(17, ButtonA);
}

TEST_F(PuzzleScreen, SolvingDropEndsTheRoomWithTheStageEndSound) {
    std::string output = runScreen(Game, runPuzzleScreen, solvingPad(), [](int frame) {
        // One second passes after each presented frame, so the solving frame 17 sees a clock 17
        // seconds past the start.
        advanceFakeClock(1000);
        if (frame == 5) {
            EXPECT_EQ(gameCells(heldLayer), (CellSet{{9, 11}, {10, 11}, {11, 11}}));
        }
    });
    EXPECT_EQ(output, entryLines + smallRoomLoaded + "Game Ended\n");
    EXPECT_EQ(gameContext.gameState, StageClear);
    // Frames 0 to 17 make 18.
    EXPECT_EQ(framesPresented(), 18); // the solving frame is still drawn
    // SoundError is the refused drop on the border; the accepted drop is followed by the stage-end
    // sound.
    EXPECT_EQ(requestedSounds(),
              (std::vector<int>{SoundPickup, SoundRotate, SoundError, SoundDrop, SoundStageEnd}));
    for (int x = 3; x <= 5; ++x)
        EXPECT_EQ(gameContext.board[boardLayer][x][3], 1) << boardText(gameContext.board);
    EXPECT_TRUE(gameCells(heldLayer).empty());
    EXPECT_FALSE(gameContext.shapeHeld);
    EXPECT_TRUE(gameContext.handCursor.isHidden());
    // The hidden hand does not stay where it picked the shape up, (10, 10): the drop leaves it on
    // the shape's rightmost cell.
    EXPECT_EQ(gameContext.handCursor.getColumn(), 5);
    EXPECT_EQ(gameContext.handCursor.getRow(), 3);
    EXPECT_EQ(gameContext.roomClockTime - gameContext.roomStartTime, 17);
}

TEST_F(PuzzleScreen, RestartReloadsTheFileAndKeepsTheClockAndTheMusic) {
    ScriptedPad pad = ScriptedPad()
                          .hold(1, 2, ButtonDown)
                          .tap(4, ButtonA)
                          .hold(5, 7, ButtonLeft)
                          .tap(9, ButtonStart)
                          .tap(12, ButtonSelect);
    // Read before the run, as the fake clock moves only in the callback below; the room's start
    // time must equal it even after the restart at frame 9.
    time_t entered = platformTime();
    bool musicPlayed = false;
    std::string output = runScreen(Game, runPuzzleScreen, pad, [&](int frame) {
        advanceFakeClock(1000);
        if (frame == 8) {
            EXPECT_EQ(gameCells(heldLayer), (CellSet{{7, 10}, {7, 11}, {7, 12}}));
        }
        // Checked on the very frame Start is pressed: the shape is back at its place in the file,
        // nothing is carried and the hand is at its starting cell again.
        if (frame == 9) {
            EXPECT_EQ(gameContext.board[boardLayer][10][11], 1) << boardText(gameContext.board);
            EXPECT_TRUE(gameCells(heldLayer).empty());
            EXPECT_FALSE(gameContext.shapeHeld);
            EXPECT_FALSE(gameContext.handCursor.isHidden());
            EXPECT_EQ(gameContext.handCursor.getColumn(), 10);
            EXPECT_EQ(gameContext.handCursor.getRow(), 8);
        }
        // Remembers whether music played on some frame, because leaving the screen stops it and it
        // can no longer be seen afterwards.
        musicPlayed = musicPlayed || Mix_PlayingMusic();
    });
    EXPECT_EQ(output, entryLines + smallRoomLoaded + smallRoomLoaded + "Game Ended\n");
    EXPECT_EQ(gameContext.roomStartTime, static_cast<int32_t>(entered));
    // Counts from entry to Select at frame 12; a clock reset by the restart would give about 3.
    EXPECT_EQ(gameContext.roomClockTime - gameContext.roomStartTime, 12);
    EXPECT_EQ(gameContext.gameState, Title);
    EXPECT_TRUE(musicPlayed);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(PuzzleScreen, MissingLevelFileKeepsThePreviousBoard) {
    gameContext.roomNumber = 99;
    // A mark that a successful load or a cleared board would wipe out. Both the load on entry and
    // the one on Start fail, and the mark must outlive both.
    gameContext.board[boardLayer][4][4] = -2;
    std::string output =
        runScreen(Game, runPuzzleScreen, ScriptedPad().tap(2, ButtonStart).tap(3, ButtonSelect));
    EXPECT_EQ(output, entryLines + std::string("File load Failed:./levels/level99.lev\n") +
                          "File load Failed:./levels/level99.lev\nGame Ended\n");
    EXPECT_EQ(gameContext.board[boardLayer][4][4], -2);
}

// The room's file vanishes while a shape is carried: restarting cannot reload the room, so
// the shape stays carried and can still be moved and put down.
TEST_F(PuzzleScreen, RestartWithoutTheLevelFileKeepsTheCarriedShape) {
    ScriptedPad pad = ScriptedPad()
                          .hold(1, 2, ButtonDown)
                          .tap(4, ButtonA)
                          .tap(6, ButtonStart)
                          .hold(8, 8, ButtonLeft)
                          .tap(10, ButtonA)
                          .tap(12, ButtonSelect);
    runScreen(Game, runPuzzleScreen, pad, [](int frame) {
        // After the load on entry and before Start at frame 6, so just the restart misses the
        // file.
        if (frame == 5) std::remove("./levels/level7.lev");
        if (frame == 6) {
            EXPECT_TRUE(gameContext.shapeHeld);
            EXPECT_EQ(gameCells(heldLayer), (CellSet{{10, 10}, {10, 11}, {10, 12}}));
        }
    });
    EXPECT_FALSE(gameContext.shapeHeld);
    EXPECT_TRUE(gameCells(heldLayer).empty());
    // The single frame of Left took the shape from column 10 to 9 before it was dropped, which
    // shows it could still be moved after the failed restart.
    EXPECT_EQ(gameContext.board[boardLayer][9][11], 1) << boardText(gameContext.board);
}

// A shape of three blocks lying in row 8, columns 10..12, under the hand's starting cell.
const std::vector<std::string> lyingShapeRoom = {"", "", "", "", "", "", "", "", "          111"};

// Both frames are included, so frames 2 to 4 give three moves.
struct HeldPress {
    int button, firstFrame, lastFrame;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The cells are those still held when the screen is left.
struct CarriedCase {
    const char* name;
    std::vector<HeldPress> held;
    CellSet cells;
};

class CarriedShapeMoves : public PuzzleScreen, public testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedShapeMoves, EveryHeldDirectionActsInTheTablesOrder) {
    writeLevelFile(smallRoomNumber, lyingShapeRoom);
    ScriptedPad pad;
    pad.tap(1, ButtonA);
    // The pick-up uses frame 1, so held presses start at 2 or later; Select comes two frames after
    // the last of them, leaving one idle frame between.
    int last = 1;
    for (const HeldPress& press : GetParam().held) {
        pad.hold(press.firstFrame, press.lastFrame, press.button);
        last = std::max(last, press.lastFrame);
    }
    pad.tap(last + 2, ButtonSelect);
    runScreen(Game, runPuzzleScreen, pad);
    // Leaving with Select does not put the shape down, so the held layer can be read after the
    // run.
    EXPECT_EQ(gameCells(heldLayer), GetParam().cells) << boardText(gameContext.board);
    // The hidden hand ignores the directions that move the shape.
    EXPECT_EQ(gameContext.handCursor.getColumn(), 10);
    EXPECT_EQ(gameContext.handCursor.getRow(), 8);
}

// (x, y) is the leftmost of the three cells.
CellSet lyingAt(int x, int y) {
    return lineCells(x, y, 3, false);
}

// On 20 columns and 16 rows the leftmost cell can reach column 17 and the shape row 15. In
// RightAndLeftAgainstTheRightEdge the shape reaches column 17 by frame 12. At frame 14 right is
// refused and left moves it to 16; at frame 15 right takes it to 17 and left back to 16.
// DownRightSlidesAlongBothEdges needs 7 steps each way and holds for 11 frames, so the extra steps
// are refused without undoing the others.
INSTANTIATE_TEST_SUITE_P(
    HeldButtons, CarriedShapeMoves,
    testing::Values(
        CarriedCase{"RightThreeFrames", {{ButtonRight, 2, 4}}, lyingAt(13, 8)},
        CarriedCase{
            "RightAndLeftCancel", {{ButtonRight, 2, 4}, {ButtonLeft, 2, 4}}, lyingAt(10, 8)},
        // Right is tried first: against the right edge it is refused and left then acts.
        CarriedCase{"RightAndLeftAgainstTheRightEdge",
                    {{ButtonRight, 2, 12}, {ButtonLeft, 14, 15}, {ButtonRight, 14, 15}},
                    lyingAt(16, 8)},
        CarriedCase{"UpStopsAtRow0", {{ButtonUp, 2, 20}}, lyingAt(10, 0)},
        CarriedCase{"UpRightAtTheTopMovesRightOnly",
                    {{ButtonUp, 2, 9}, {ButtonUpRight, 11, 12}},
                    lyingAt(12, 0)},
        CarriedCase{"DownRightSlidesAlongBothEdges", {{ButtonDownRight, 2, 12}}, lyingAt(17, 15)},
        CarriedCase{"DownLeft", {{ButtonDownLeft, 2, 4}}, lyingAt(7, 11)},
        CarriedCase{"UpLeftThenDownRightCancel",
                    {{ButtonUpLeft, 2, 3}, {ButtonDownRight, 2, 3}},
                    lyingAt(10, 8)}),
    [](const testing::TestParamInfo<CarriedCase>& info) { return info.param.name; });

TEST_F(PuzzleScreen, ButtonsThatMeanNothingWithoutAShape) {
    writeLevelFile(smallRoomNumber, lyingShapeRoom);
    const struct {
        int button;
        std::vector<int> sounds;
        bool carrying;
    } cases[] = {
        {ButtonB, {}, false},
        {ButtonX, {}, false},
        {ButtonY, {}, false},
        {ButtonL, {}, false},
        {ButtonR, {}, false},
        {ButtonStickClick, {SoundPickup}, true}, // acts exactly like A
        {ButtonA, {SoundPickup}, true},
    };
    for (const auto& c : cases) {
        // Each run loads the room afresh and clears the sound list, so one case does not affect
        // the next.
        runScreen(Game, runPuzzleScreen, ScriptedPad().tap(1, c.button).tap(2, ButtonSelect));
        EXPECT_EQ(requestedSounds(), c.sounds) << "button " << c.button;
        EXPECT_EQ(gameContext.shapeHeld, c.carrying) << "button " << c.button;
        // Board and held layers together must keep the three blocks, so a pick-up neither loses
        // nor doubles one.
        EXPECT_EQ(gameCells(boardLayer).size() + gameCells(heldLayer).size(), 3u);
    }
}

TEST_F(PuzzleScreen, CarriedShapeButtonsTurnMirrorAndDrop) {
    // A corner on (10, 8), (11, 8) and (10, 9), with the hand starting on (10, 8).
    writeLevelFile(smallRoomNumber,
                   {"", "", "", "", "", "", "", "", "          11", "          1"});
    // B turns the corner clockwise, X flips it top to bottom and Y left to right. For this shape B
    // and Y end on the same cells, so the sound is what tells them apart.
    const struct {
        int button;
        int sound;
        CellSet held;
    } cases[] = {
        {ButtonB, SoundRotate, {{10, 8}, {11, 8}, {11, 9}}},
        {ButtonX, SoundMirror, {{10, 8}, {10, 9}, {11, 9}}},
        {ButtonY, SoundMirror, {{10, 8}, {11, 8}, {11, 9}}},
    };
    for (const auto& c : cases) {
        runScreen(Game, runPuzzleScreen,
                  ScriptedPad().tap(1, ButtonA).tap(2, c.button).tap(3, ButtonSelect));
        EXPECT_EQ(requestedSounds(), (std::vector<int>{SoundPickup, c.sound}))
            << "button " << c.button;
        EXPECT_EQ(gameCells(heldLayer), c.held) << "button " << c.button;
    }
    runScreen(Game, runPuzzleScreen,
              ScriptedPad().tap(1, ButtonA).tap(2, ButtonStickClick).tap(3, ButtonSelect));
    // With no frame in the room, the first drop solves it.
    EXPECT_EQ(requestedSounds(), (std::vector<int>{SoundPickup, SoundDrop, SoundStageEnd}));
    EXPECT_EQ(gameContext.gameState, StageClear);
    EXPECT_FALSE(gameContext.shapeHeld);
    // Picked up at (10, 8), but after the drop the hand stands on the shape's rightmost cell.
    EXPECT_EQ(gameContext.handCursor.getColumn(), 11);
    EXPECT_EQ(gameContext.handCursor.getRow(), 8);
}

TEST_F(PuzzleScreen, VolumeButtons) {
    // A press changes the volume by 8, and it stays within 0 and 128, the loudest SDL_mixer knows.
    const struct {
        int volume, button, after;
    } cases[] = {{64, ButtonVolumeUp, 72},
                 {64, ButtonVolumeDown, 56},
                 {128, ButtonVolumeUp, 128},
                 {0, ButtonVolumeDown, 0}};
    for (const auto& c : cases) {
        gameContext.volume = c.volume;
        runScreen(Game, runPuzzleScreen, ScriptedPad().tap(1, c.button).tap(2, ButtonSelect));
        EXPECT_EQ(gameContext.volume, c.after) << c.volume << " button " << c.button;
    }
}

TEST_F(PuzzleScreen, TheHandMovesOneCellPerFrameAndIsDrawnOnItsCell) {
    runScreen(Game, runPuzzleScreen,
              ScriptedPad().hold(1, 3, ButtonRight).hold(4, 4, ButtonUpLeft).tap(6, ButtonSelect));
    // From (10, 8), three frames right give column 13, then one frame up-left gives (12, 7): a
    // diagonal moves both ways in one frame.
    EXPECT_EQ(gameContext.handCursor.getColumn(), 12);
    EXPECT_EQ(gameContext.handCursor.getRow(), 7);
}

} // namespace
