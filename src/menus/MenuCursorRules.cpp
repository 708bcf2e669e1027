// The movement bounds and drawing positions of the four menu cursors.
#include "menus/MenuCursorRules.h"

namespace {

// Changes value by step when allowed; the answer tells whether the move was accepted.
bool stepIf(bool allowed, int32_t& value, int32_t step) {
    if (allowed) value += step;
    return allowed;
}

} // namespace

bool titleMoveUp(int32_t& selection) {
    return stepIf(selection > 1, selection, -1);
}
bool titleMoveDown(int32_t& selection) {
    return stepIf(selection <= 3, selection, 1);
}
bool optionsMoveUp(int32_t& selection) {
    return stepIf(selection > 1, selection, -1);
}
bool optionsMoveDown(int32_t& selection) {
    return stepIf(selection <= 1, selection, 1);
}

bool roomMoveUp(GridPlace& place) {
    return stepIf(place.row > 0, place.row, -1);
}
bool roomMoveDown(GridPlace& place) {
    return stepIf(place.row <= 10, place.row, 1);
}
bool roomMoveLeft(GridPlace& place) {
    return stepIf(place.column > 0, place.column, -1);
}
bool roomMoveRight(GridPlace& place) {
    return stepIf(place.column <= 1, place.column, 1);
}

bool letterMoveUp(GridPlace& place) {
    return stepIf(place.row > 0, place.row, -1);
}
bool letterMoveLeft(GridPlace& place) {
    return stepIf(place.column > 0, place.column, -1);
}

// The last row holds only V to Z, so the two blank cells below T and U stay out of reach.
bool letterMoveDown(GridPlace& place) {
    bool allowed = place.row <= 1 || (place.row == 2 && place.column <= 4);
    return stepIf(allowed, place.row, 1);
}

bool letterMoveRight(GridPlace& place) {
    bool allowed = (place.row <= 2 && place.column <= 5) || (place.row == 3 && place.column <= 3);
    return stepIf(allowed, place.column, 1);
}

int32_t roomIndexOf(GridPlace place) {
    return place.column + 3 * place.row;
}

GridPlace roomPlaceOf(int32_t index) {
    return {index % 3, index / 3};
}

bool roomMoveAmong(GridPlace& place, bool (*move)(GridPlace&), int32_t labels) {
    GridPlace moved = place;
    if (!move(moved) || roomIndexOf(moved) >= labels) return false;
    place = moved;
    return true;
}

namespace {
constexpr int titleCursorRows[4] = {66, 100, 136, 175}; // beside the entries painted in the title
} // namespace

PixelPoint titleCursorPosition(int32_t selection) {
    return {71, titleCursorRows[selection - 1]};
}

// Each painted entry stands from a little above its cursor to the next entry's band.
int32_t titleEntryAt(int y) {
    for (int32_t entry = 1; entry <= 4; ++entry) {
        int top = titleCursorRows[entry - 1] - 6;
        if (y >= top && y < top + 30) return entry;
    }
    return 0;
}

PixelPoint optionsCursorPosition(int32_t selection) {
    return {100, 22 + 20 * selection};
}

// Two pixels below and 52 to the right of the label it marks.
PixelPoint roomCursorPosition(GridPlace place) {
    return {102 + 82 * place.column, 42 + 14 * place.row};
}

// The cursor steps 36 pixels while the letters stand 35 apart, as the artwork expects.
PixelPoint letterCursorPosition(GridPlace place) {
    return {50 + 36 * place.column, 75 + 36 * place.row};
}
