// Where the picture goes on a handheld's screen: the whole scale and the borders around it.
#pragma once

// The picture scaled by the largest whole factor that fits the screen, centred: the window the
// compatibility layer is asked for (the screen's size divided by the scale, which SDL then
// scales up to the whole screen) and the picture's place in it.
struct HandheldLayout {
    int scale = 1;
    int windowWidth = 0;
    int windowHeight = 0;
    int pictureX = 0;
    int pictureY = 0;
};

// 640x480 with a 320x240 picture: 2x, no border; 720x720: 2x in a 360x360 window (borders of
// 20 and 60); 480x320: 1x in the middle of a 480x320 window. A screen smaller than the picture
// (or unknown, 0) gets the picture alone at 1x.
HandheldLayout handheldLayout(int screenWidth, int screenHeight, int pictureWidth,
                              int pictureHeight);

// "640x480" as width and height; false (both left alone) for anything else, or a size outside
// 1 to 16384.
bool parseScreenSize(const char* text, int& width, int& height);
