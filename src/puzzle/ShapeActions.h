// The player's shape moves on the game's board, with the hand and the sounds that go with them.
#pragma once
#include "puzzle/ShapeMoves.h"

// Takes up the shape under the hand (pickup sound, hand hidden); nothing on an empty cell.
void pickUpShape();
// Puts the carried shape down where it overlaps nothing, or refuses with the error sound.
// A drop that solves the room moves on to the stage-clear screen.
void dropHeldShape();
// A quarter turn clockwise, or the error sound at the grid's edge.
void rotateHeldShape();
// Mirrors the carried shape; the caller plays the mirror sound.
void flipHeldShape(FlipAxis axis);
