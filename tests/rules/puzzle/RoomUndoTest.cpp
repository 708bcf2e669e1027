// Undo takes the room's moves back one by one to its start: a put-down returns the shape to
// where it was picked up, a turn or mirror of the carried shape is turned back where it is now.
#include "puzzle/RoomUndo.h"
#include "PuzzleBoardPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// An L of three at the top left and a bar of three lying below it.
class UndoRoom : public testing::Test {
  protected:
    UndoRoom() { paintLayer(board, boardLayer, {"", ".1", ".11", "", "", ".222"}); }
    PuzzleState state() { return {board, hand, shapeHeld, 1}; }

    struct Seen {
        std::string board;
        HandPlace hand;
        bool held;
    };
    Seen seen() const { return {boardText(board), hand, shapeHeld}; }
    void expectSeen(const Seen& expected, const char* step) const {
        EXPECT_EQ(boardText(board), expected.board) << step;
        EXPECT_EQ(shapeHeld, expected.held) << step;
        if (expected.held) return; // the hand hides while a shape is carried
        EXPECT_EQ(hand.column, expected.hand.column) << step;
        EXPECT_EQ(hand.row, expected.hand.row) << step;
        EXPECT_FALSE(hand.hidden) << step;
    }

    // The room's actions, noted as the screen notes them.
    void pickUpAt(int column, int row) {
        hand = {column, row, false};
        BoardCells before;
        std::memcpy(before, board, sizeof before);
        ASSERT_EQ(pickUpShape(state()).sound, SoundPickup) << column << "," << row;
        undo.notePickUp(before, {column, row, false});
    }
    void change(PuzzleOutcome (*action)(PuzzleState), SoundId sound) {
        BoardCells before;
        std::memcpy(before, board, sizeof before);
        ASSERT_EQ(action(state()).sound, sound);
        undo.noteChange(before, board, sound);
    }
    void turn() { change(turnCarriedShape, SoundRotate); }
    void mirror() {
        change([](PuzzleState s) { return mirrorCarriedShape(s, FlipAxis::LeftRight); },
               SoundMirror);
    }
    void shift(MoveDirection way, int cells) {
        for (int i = 0; i < cells; ++i)
            moveHeldShape(board, way);
    }
    void putDown() {
        ASSERT_EQ(dropHeldShape(state()).sound, SoundDrop) << boardText(board);
        undo.notePutDown();
    }

    BoardCells board = {};
    HandPlace hand{0, 0, false};
    bool shapeHeld = false;
    RoomUndo undo;
};

TEST_F(UndoRoom, StepByStepBackToTheRoomsStart) {
    Seen start = seen();
    pickUpAt(1, 1);
    turn();
    shift(MoveDirection::Right, 5);
    mirror();
    putDown();
    HandPlace onTheL = hand;
    Seen lPutDown = seen();
    pickUpAt(2, 5);
    shift(MoveDirection::Down, 4);
    putDown();
    Seen barPutDown = seen();
    pickUpAt(onTheL.column, onTheL.row);
    Seen lCarried = seen();
    turn();

    // The turn, the carrying, the bar's put-down, the L's put-down (its turn and mirror with
    // it): four steps back to the start, each putting the hand where the shape was taken.
    barPutDown.hand = onTheL;
    lPutDown.hand = {2, 5, false};
    start.hand = {1, 1, false};
    struct Step {
        const char* name;
        const Seen& back;
        SoundId sound;
    };
    const Step steps[] = {{"the turn", lCarried, SoundRotate},
                          {"the carrying", barPutDown, SoundDrop},
                          {"the bar", lPutDown, SoundDrop},
                          {"the L", start, SoundDrop}};
    for (const Step& step : steps) {
        EXPECT_EQ(undo.takeBack(state()).sound, step.sound) << step.name;
        expectSeen(step.back, step.name);
    }
    EXPECT_TRUE(undo.empty());
    EXPECT_EQ(undo.takeBack(state()).sound, SoundError);
    expectSeen(start, "nothing left");
}

// A turn taken back after the shape has been carried on leaves it where it was carried to.
TEST_F(UndoRoom, ATurnGoesBackWhereTheShapeIsNow) {
    pickUpAt(2, 5);
    turn(); // standing now
    shift(MoveDirection::Right, 4);
    shift(MoveDirection::Down, 2);
    EXPECT_EQ(undo.takeBack(state()).sound, SoundRotate);
    // Lying again, four columns right and two rows down of where it lay.
    EXPECT_EQ(occupiedCells(board, heldLayer), lineCells(1 + 4, 5 + 2, 3, false))
        << boardText(board);
    EXPECT_TRUE(shapeHeld);
}

// At the grid's edge the shape turned back stays whole inside the grid.
TEST_F(UndoRoom, ATurnTakenBackAtTheEdgeStaysInTheGrid) {
    pickUpAt(2, 5);
    turn();
    shift(MoveDirection::Right, boardColumns);
    undo.takeBack(state());
    CellSet cells = occupiedCells(board, heldLayer);
    EXPECT_EQ(cells.size(), 3u) << boardText(board);
    EXPECT_EQ(cells.rbegin()->first, boardColumns - 1) << boardText(board);
}
} // namespace
