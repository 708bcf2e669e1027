// Shared helpers of the puzzle screen tests: small rooms written as level files, screen runs.
#pragma once
#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "rules/puzzle/PuzzleBoardPicture.h"
#include "support/Harness.h"

// The level file text of a board layer: one column of 16 values per line.
std::string levelFileText(const BoardCells& board);

// Writes ./levels/level<room>.lev in the working directory (never through a link to the
// shared content).
void writeLevelFile(int room, const std::string& text);
void writeLevelFile(int room, const std::vector<std::string>& picture);

// A room with a 3x2 frame (columns 3..5, rows 3..4) whose lower row is already filled by
// shape 2; shape 1, three blocks standing in column 10, rows 10..12, fills the upper row once
// turned.
extern const std::vector<std::string> smallRoom;
constexpr int smallRoomNumber = 7;

// Runs one screen function from the given state with the given pad (frame 0 is the first
// frame presented after the call), calling `look` after every frame and stopping a runaway
// screen; returns its standard output.
std::string runScreen(GameState state, void (*screen)(), const ScriptedPad& pad,
                      const std::function<void(int frame)>& look = nullptr, int frameLimit = 500);

// Pixels inside area where the two surfaces differ.
int differingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area);

// Where shape cells lie on a layer of the game's board.
inline CellSet gameCells(int layer) {
    return occupiedCells(gameContext.board, layer);
}
