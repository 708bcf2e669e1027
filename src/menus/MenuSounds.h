// Indices of the shared sound effects the menus play.
#pragma once

constexpr int errorSound = 4;    // ./sounds/error.wav: a refused password
constexpr int menuMoveSound = 5; // ./sounds/menu.wav: every accepted cursor move
constexpr int selectSound = 6;   // ./sounds/select.wav: a choice or a typed letter
