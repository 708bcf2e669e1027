// The pointer as the room's hand: where the hand goes, how the carried shape follows with its
// grip under the pointer, and when a release puts it down.
#include "puzzle/PointerHand.h"
#include "PuzzleBoardPicture.h"

#include <gtest/gtest.h>

namespace {

// The middle of a grid cell on the picture.
int pixelX(int column) {
    return gridLeft + cellSize * column + cellSize / 2;
}
int pixelY(int row) {
    return gridTop + cellSize * row + cellSize / 2;
}

// A bar of three standing in column 10, rows 10 to 12.
class PointerRoom : public testing::Test {
  protected:
    PointerRoom() { placeCells(board, boardLayer, lineCells(10, 10, 3, true)); }
    PuzzleState state() { return {board, hand, shapeHeld, 1}; }
    // The left button pressed at a cell: the hand goes there, A follows as the screen does it.
    void pressAt(int column, int row) {
        pointer.point(state(), pixelX(column), pixelY(row));
        pointer.press(state());
        bool wasHeld = shapeHeld;
        pickUpOrDrop(state());
        if (!wasHeld && shapeHeld) pointer.pickedUp(state());
    }

    BoardCells board = {};
    HandPlace hand{0, 0, false};
    bool shapeHeld = false;
    PointerHand pointer;
};

TEST_F(PointerRoom, TheHandGoesToTheCellUnderThePointerInsideTheGrid) {
    struct Case {
        int x, y;
        int column, row; // where the hand is after it
    };
    const Case cases[] = {
        {pixelX(3), pixelY(4), 3, 4},
        {gridLeft, gridTop, 0, 0},
        {gridLeft + cellSize * boardColumns - 1, gridTop + cellSize * boardRows - 1, 19, 15},
        {gridLeft - 1, pixelY(7), 19, 15}, // left of the grid: the hand stays
        {pixelX(5), 10, 19, 15},           // over the top line: it stays
    };
    for (const Case& c : cases) {
        pointer.point(state(), c.x, c.y);
        EXPECT_EQ(hand.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hand.row, c.row) << c.x << "," << c.y;
    }
}

TEST_F(PointerRoom, TheCarriedShapeFollowsWithItsGripUnderThePointer) {
    pressAt(10, 11); // by its middle block
    ASSERT_TRUE(shapeHeld);
    struct Case {
        int column, row; // the pointer's cell
        CellSet carried; // where the shape is after it
    };
    const Case cases[] = {
        {3, 5, lineCells(3, 4, 3, true)},
        {0, 0, lineCells(0, 0, 3, true)}, // stopped by the top edge: the grip lies below
        {19, 15, lineCells(19, 13, 3, true)},
        {-3, 20, lineCells(0, 13, 3, true)}, // beyond the grid: kept to it
    };
    for (const Case& c : cases) {
        pointer.point(state(), pixelX(c.column), pixelY(c.row));
        EXPECT_EQ(occupiedCells(board, heldLayer), c.carried) << c.column << "," << c.row;
    }
}

// A finger holds the shape with its lowest block two rows above it; from below the grid it
// still reaches the lowest row.
TEST_F(PointerRoom, AFingerHoldsTheShapeAboveIt) {
    pressAt(10, 11);
    struct Case {
        int x, y;
        CellSet carried;
    };
    const Case cases[] = {
        {pixelX(5), pixelY(12), lineCells(5, 8, 3, true)},
        {pixelX(5), pixelY(3), lineCells(5, 0, 3, true)}, // kept in the grid at the top
        {pixelX(5), 239, lineCells(5, 13, 3, true)},      // the picture's last line
    };
    for (const Case& c : cases) {
        pointer.point(state(), c.x, c.y, true);
        EXPECT_EQ(occupiedCells(board, heldLayer), c.carried) << c.x << "," << c.y;
    }
}

TEST_F(PointerRoom, TheGripTurnsAndMirrorsWithTheShape) {
    pressAt(10, 10); // by its top block
    turnCarriedShape(state());
    pointer.turned(board); // lying now: the top block is its right end
    pointer.point(state(), pixelX(8), pixelY(3));
    EXPECT_EQ(occupiedCells(board, heldLayer), lineCells(6, 3, 3, false)) << boardText(board);
    mirrorCarriedShape(state(), FlipAxis::LeftRight);
    pointer.mirrored(board, FlipAxis::LeftRight); // the grip is the left end
    pointer.point(state(), pixelX(8), pixelY(3));
    EXPECT_EQ(occupiedCells(board, heldLayer), lineCells(8, 3, 3, false)) << boardText(board);
}

TEST_F(PointerRoom, AReleasePutsDownOnlyAfterADragOfTheShapeThePressTook) {
    struct Case {
        const char* name;
        bool dragged;
        bool secondClick;
        bool putsDown; // what the release says
    };
    const Case cases[] = {
        {"a drag", true, false, true},
        {"a click", false, false, false},
        {"the click that puts it down", false, true, false},
    };
    for (const Case& c : cases) {
        clearBoard(board);
        placeCells(board, boardLayer, lineCells(10, 10, 3, true));
        shapeHeld = false;
        hand = {0, 0, false};
        pointer = PointerHand{};
        pressAt(10, 10);
        if (c.secondClick) {
            pointer.release(state());
            pressAt(4, 4);
        }
        if (c.dragged) pointer.point(state(), pixelX(4), pixelY(4));
        EXPECT_EQ(pointer.release(state()), c.putsDown) << c.name;
    }
}
} // namespace
