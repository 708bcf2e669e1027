// Where the puzzle's sound effects and tunes sit in the shared sound and music tables.
#pragma once

constexpr int soundRotate = 0;   // rotate.wav, for turns
constexpr int soundDrop = 1;     // drop.wav
constexpr int soundMirror = 2;   // rotate.wav loaded a second time, for mirrors
constexpr int soundPickup = 3;   // pickup.wav
constexpr int soundError = 4;    // error.wav
constexpr int soundStageEnd = 8; // stageend.wav

constexpr int musicGame1 = 1; // game1.ogg
constexpr int musicGame2 = 2; // game2.ogg
