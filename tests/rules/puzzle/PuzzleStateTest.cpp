// The room's actions as pure functions: what each changes and the sound it asks for.
#include "puzzle/PuzzleState.h"
#include "PuzzleBoardPicture.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/Buttons.h"

namespace {

using Held = std::array<bool, directionButtons>;

// Buttons serve as indexes into the array without a check, so pass direction buttons below
// directionButtons.
Held holding(std::initializer_list<int> buttons) {
    Held held{};
    for (int button : buttons)
        held[button] = true;
    return held;
}

// A two-cell hole in a frame at the top left, and a two-cell bar lying at (5, 5)-(6, 5) that
// fills it: four steps left and four up.
class PuzzleRoom : public testing::Test {
  protected:
    // The hole is (1, 1) and (2, 1). The hand starts shown, on the bar's left cell, so a test can
    // pick the bar up at once.
    PuzzleRoom() {
        paintLayer(board, boardLayer, {"####", "#..#", "####", "", "", ".....22"});
        hand = {5, 5, false};
    }
    // The state refers to the fixture's own board, hand and shapeHeld, so a new one for each call
    // loses nothing and the tests read the results from the fixture. The last value is the room
    // number.
    PuzzleState state() { return {board, hand, shapeHeld, 1}; }
    // One call is one frame, and a carried shape goes one cell per frame until the grid's edge
    // stops it. Without a carried shape this does nothing.
    void move(int button, int frames) {
        Held held = holding({button});
        for (int frame = 0; frame < frames; ++frame)
            moveCarriedShape(state(), held.data());
    }

    // Both layers must start at zero, since the picture covers part of the board layer and leaves
    // the held layer alone.
    BoardCells board = {};
    HandPlace hand;
    bool shapeHeld = false;
};

TEST_F(PuzzleRoom, PickingUpTheShapeUnderTheHandHidesTheHand) {
    PuzzleOutcome outcome = pickUpShape(state());
    EXPECT_EQ(outcome.sound, SoundPickup);
    EXPECT_TRUE(shapeHeld);
    EXPECT_TRUE(hand.hidden);
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{5, 5}, {6, 5}})) << boardText(board);
}

TEST_F(PuzzleRoom, NothingToPickUpOnAnEmptyOrBorderCell) {
    // The first cell is inside the hole, the second is the frame's corner.
    for (GridCell cell : {GridCell{1, 1}, GridCell{0, 0}}) {
        hand = {cell.column, cell.row, false};
        PuzzleOutcome outcome = pickUpShape(state());
        EXPECT_FALSE(outcome.sound) << cell.column << "," << cell.row;
        EXPECT_FALSE(shapeHeld);
        EXPECT_FALSE(hand.hidden);
    }
}

TEST_F(PuzzleRoom, TurningAndMirroringNeedACarriedShape) {
    // All three calls run while the list is built, before the first check, and shapeHeld is still
    // false for each.
    for (PuzzleOutcome outcome :
         {turnCarriedShape(state()), mirrorCarriedShape(state(), FlipAxis::TopBottom),
          mirrorCarriedShape(state(), FlipAxis::LeftRight)})
        EXPECT_FALSE(outcome.sound);
    EXPECT_EQ(occupiedCells(board, boardLayer).count({5, 5}), 1u);
}

TEST_F(PuzzleRoom, TurnsAndMirrorsAskForTheirSounds) {
    pickUpShape(state());
    EXPECT_EQ(mirrorCarriedShape(state(), FlipAxis::LeftRight).sound, SoundMirror);
    // Ten of the 20 frames bring the bar from row 5 to row 15; the rest leave it there.
    move(ButtonDown, 20); // lying on the bottom row: standing up would leave the grid
    EXPECT_EQ(turnCarriedShape(state()).sound, SoundError);
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{5, 15}, {6, 15}}));
    // One row higher there is room: the bar at (5, 14)-(6, 14) stands up in column 6, rows 14 and
    // 15.
    move(ButtonUp, 1);
    EXPECT_EQ(turnCarriedShape(state()).sound, SoundRotate);
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{6, 14}, {6, 15}}));
}

TEST_F(PuzzleRoom, ADropOnTheFrameIsRefused) {
    pickUpShape(state());
    // Three diagonal steps take (5, 5)-(6, 5) to (2, 2)-(3, 2), both border cells. The refused
    // shape stays in the hand, which therefore stays hidden.
    move(ButtonUpLeft, 3); // onto the frame's bottom row
    PuzzleOutcome outcome = dropHeldShape(state());
    EXPECT_EQ(outcome.sound, SoundError);
    EXPECT_TRUE(shapeHeld);
    EXPECT_TRUE(hand.hidden);
}

TEST_F(PuzzleRoom, ADropBringsTheHandBackOnTheShapesLastCell) {
    // The same call picks up when nothing is carried and drops when something is, so the second
    // one below puts the bar down.
    pickUpOrDrop(state());
    move(ButtonDown, 2);
    PuzzleOutcome outcome = pickUpOrDrop(state());
    EXPECT_EQ(outcome.sound, SoundDrop);
    EXPECT_FALSE(outcome.solved);
    EXPECT_FALSE(shapeHeld);
    EXPECT_FALSE(hand.hidden);
    // The bar was lifted by its left cell but landed on (5, 7)-(6, 7), so the hand comes back on
    // the right one.
    EXPECT_EQ(hand.column, 6);
    EXPECT_EQ(hand.row, 7);
}

TEST_F(PuzzleRoom, TheDropThatFillsTheHoleSolvesTheRoomWithTheHandHidden) {
    pickUpShape(state());
    // Four diagonal steps bring the bar to (1, 1)-(2, 1), exactly the hole.
    move(ButtonUpLeft, 4);
    PuzzleOutcome outcome = dropHeldShape(state());
    EXPECT_EQ(outcome.sound, SoundDrop);
    EXPECT_TRUE(outcome.solved) << boardText(board);
    // An ordinary drop shows the hand again; the solving one must not.
    EXPECT_TRUE(hand.hidden);
}

TEST_F(PuzzleRoom, TheHandStepsOnlyWhileShownAndTheShapeMovesOnlyWhileCarried) {
    Held right = holding({ButtonRight});
    // Nothing is carried yet, so this must leave the bar alone while the next call moves the hand
    // from column 5 to 6.
    moveCarriedShape(state(), right.data());
    stepPuzzleHand(state(), right.data());
    EXPECT_EQ(occupiedCells(board, boardLayer).count({5, 5}), 1u);
    EXPECT_EQ(hand.column, 6);
    pickUpShape(state()); // the hand is on the bar's right cell
    moveCarriedShape(state(), right.data());
    stepPuzzleHand(state(), right.data());
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{6, 5}, {7, 5}}));
    // The bar went one column right, but the hidden hand did not follow.
    EXPECT_EQ(hand.column, 6);
}

TEST_F(PuzzleRoom, ADiagonalSlidesAlongTheEdgeItTouches) {
    pickUpShape(state());
    // Five frames reach row 0. From there the upward half of each diagonal is blocked and the
    // sideways half still counts, so three frames shift the bar from columns 5..6 to 8..9.
    move(ButtonUp, 10);
    move(ButtonUpRight, 3);
    EXPECT_EQ(occupiedCells(board, heldLayer), (CellSet{{8, 0}, {9, 0}}));
}

TEST_F(PuzzleRoom, RestartPutsTheHandAtItsStartWithNothingCarried) {
    // Restarting in mid-carry is the case that matters, since both the carried flag and the hidden
    // hand have to be reset.
    pickUpShape(state());
    restartPuzzle(state());
    EXPECT_FALSE(shapeHeld);
    EXPECT_FALSE(hand.hidden);
    EXPECT_EQ(hand.column, handStartColumn);
    EXPECT_EQ(hand.row, handStartRow);
}

} // namespace
