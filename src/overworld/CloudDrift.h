// Drift and wrap of a cloud and the part of its picture that is on screen, free of SDL.
#pragma once

// The cloud's position and nominal size; x is kept in single precision on purpose, since the
// rounding of repeated small steps decides when a cloud comes back.
struct CloudDrift {
    float x;
    float speed;
    int y;
    int width;
    int height;
};

CloudDrift makeCloudDrift(int x, int y, float speed, bool small);

// One update: a cloud gone off the left edge comes back at the right, one gone off the right
// edge comes back at the left, any other cloud drifts by its speed.
void driftCloud(CloudDrift& cloud);

// The columns of the picture shown this frame: sourceX and columns select them, screenX is
// where they go. A cloud entirely off screen has columns 0.
struct CloudSpan {
    int sourceX;
    int columns;
    int screenX;
};

CloudSpan visibleCloudSpan(const CloudDrift& cloud);
