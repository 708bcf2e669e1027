// The room's hints on screen: asking the solver (HintSearch.h), the answer outlined and
// blinking in the shape's colour, "thinking" while it searches, "No way on" when stuck.
#pragma once
#include "puzzle/Board.h"
#include "puzzle/HintSearch.h"

// Entering the room: its hint book read, no hint shown, nothing remembered of the play.
void startHints();
// Restarting the room: the same, with the book already read.
void restartHints();
// The hint button: asks for the next hint, and marks the room's time as helped.
void askForHint();
// After the pick-up action, with the board as it was before it.
void notePickUpAction(const BoardCells& before);
// Once a frame: runs the search its share of nodes (hintNodesPerFrame), shows an answer that
// has come and counts the blinking down.
void updateHints();
// Over the board: the outlines, and the hint's line of text.
void drawHints();
// Leaving the room: a search still running is dropped.
void stopHints();

// What the screen shows now, for tests: the hint (kind Solved when none) and whether the
// solver is still thinking.
const Hint& shownHint();
bool hintOnScreen();
bool hintThinking();
// How many answers have arrived since the game started.
int hintAnswers();
// For tests: rooms entered from now on are searched without their hint books, or with them.
void useHintBooks(bool use);

// How long a hint shows: about two seconds.
constexpr int hintShowFrames = 50;
