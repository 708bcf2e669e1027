// Where the menu cursors may move and where they are drawn, as plain values without SDL.
#pragma once
#include <cstdint>

// A place on a grid of cells: the room-select list and the password letters.
struct GridPlace {
    int32_t column;
    int32_t row;
};

struct PixelPoint {
    int x;
    int y;
};

// Each move returns whether it was accepted; a refused move leaves the place unchanged.
// The title menu has entries 1 to 4.
bool titleMoveUp(int32_t& selection);
bool titleMoveDown(int32_t& selection);
// The options screen draws three lines but its cursor only reaches the first two.
bool optionsMoveUp(int32_t& selection);
bool optionsMoveDown(int32_t& selection);
// The room list: three columns by twelve rows, no wrapping.
bool roomMoveUp(GridPlace& place);
bool roomMoveDown(GridPlace& place);
bool roomMoveLeft(GridPlace& place);
bool roomMoveRight(GridPlace& place);
// The letters: seven columns by four rows, the last row ending after Z.
bool letterMoveUp(GridPlace& place);
bool letterMoveDown(GridPlace& place);
bool letterMoveLeft(GridPlace& place);
bool letterMoveRight(GridPlace& place);

int32_t roomIndexOf(GridPlace place);
// The place of label `index` (0..35), the inverse of roomIndexOf.
GridPlace roomPlaceOf(int32_t index);
// A room list of fewer labels (a room pack's): a move is kept only when it lands on a label.
bool roomMoveAmong(GridPlace& place, bool (*move)(GridPlace&), int32_t labels);

// The title entry (1 to 4) painted at height y of the picture, 0 between and beyond them.
int32_t titleEntryAt(int y);

// Top-left corners of the cursor pictures.
PixelPoint titleCursorPosition(int32_t selection);
PixelPoint optionsCursorPosition(int32_t selection);
PixelPoint roomCursorPosition(GridPlace place);
PixelPoint letterCursorPosition(GridPlace place);
