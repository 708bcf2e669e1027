// The spaceship's one crossing of the sky, free of SDL.
#pragma once

constexpr int spaceshipStartX = -32;
constexpr int spaceshipY = 28;
constexpr int spaceshipStopX = 352;
constexpr int spaceshipSpeed = 3;

// One update: 3 pixels to the right until it rests at 352, past the right edge.
inline int nextSpaceshipX(int x) {
    return x < spaceshipStopX ? x + spaceshipSpeed : x;
}
