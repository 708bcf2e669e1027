// The menus' shared handlers: the stick moves the hand (a menu's `cursor`) one place.
#pragma once
#include "menus/MenuCursorRules.h"
#include "platform/Buttons.h"

// Up and Down, for the menus whose entries stand in one column.
template <typename Menu> void moveUpOrDown(Menu& menu, int button) {
    if (button == ButtonUp) menu.cursor.moveUp();
    if (button == ButtonDown) menu.cursor.moveDown();
}

// The four ways, for the grids.
template <typename Menu> void moveFourWays(Menu& menu, int button) {
    if (button == ButtonUp) menu.cursor.moveUp();
    if (button == ButtonLeft) menu.cursor.moveLeft();
    if (button == ButtonDown) menu.cursor.moveDown();
    if (button == ButtonRight) menu.cursor.moveRight();
}

// The pointer over an entry of a column: the cursor goes there by its own moves, each with
// its sound, as the stick would take it.
template <typename Cursor> void moveColumnCursorTo(Cursor& cursor, int32_t entry) {
    for (int step = 0; step < 64 && cursor.getSelection() != entry; ++step) {
        int32_t before = cursor.getSelection();
        if (before < entry)
            cursor.moveDown();
        else
            cursor.moveUp();
        if (cursor.getSelection() == before) return;
    }
}

// The same on a grid: rows first, then columns, each way tried when the other is refused
// (the password's last row ends after Z).
template <typename Cursor> void moveGridCursorTo(Cursor& cursor, GridPlace target) {
    for (int step = 0; step < 64; ++step) {
        GridPlace at = cursor.getPlace();
        if (at.column == target.column && at.row == target.row) return;
        if (at.row < target.row) cursor.moveDown();
        if (at.row > target.row) cursor.moveUp();
        GridPlace moved = cursor.getPlace();
        if (moved.row == at.row && moved.column == at.column) {
            if (at.column < target.column) cursor.moveRight();
            if (at.column > target.column) cursor.moveLeft();
        }
        moved = cursor.getPlace();
        if (moved.row == at.row && moved.column == at.column) return;
    }
}
