// The menus' shared handlers: the stick moves the hand (a menu's `cursor`) one place.
#pragma once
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
