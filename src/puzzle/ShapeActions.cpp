// Picking up, dropping, turning and mirroring shapes in the running room.
#include "puzzle/ShapeActions.h"

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "puzzle/PuzzleSounds.h"
#include "puzzle/SolvedTest.h"

void pickUpShape() {
    HandCursor& hand = gameContext.handCursor;
    if (!liftShape(gameContext.board, hand.getColumn(), hand.getRow())) return;
    playSound(soundPickup);
    hand.hide();
    gameContext.shapeHeld = true;
}

void dropHeldShape() {
    if (heldShapeOverlaps(gameContext.board)) {
        playSound(soundError);
        return;
    }
    GridCell first = putDownHeldShape(gameContext.board);
    if (first.column >= 0) // an empty held layer leaves the hand where it was
        gameContext.handCursor.setPosition(first.column, first.row);
    playSound(soundDrop);
    gameContext.shapeHeld = false;
    if (isPuzzleSolved(gameContext.board, gameContext.roomNumber)) {
        gameContext.gameState = StageClear;
        playSound(soundStageEnd); // the hand stays hidden over the finished room
    } else {
        gameContext.handCursor.show();
    }
}

void rotateHeldShape() {
    playSound(turnHeldShape(gameContext.board) ? soundRotate : soundError);
}

void flipHeldShape(FlipAxis axis) {
    mirrorHeldShape(gameContext.board, axis);
}
