// Where the picture goes on a handheld's screen: the whole scale and the borders around it.
#include "platform/HandheldScreen.h"

#include <cstdio>

#include "platform/WindowScale.h"

// Fits the window to the screen at a whole scale and centres the picture in it, and reads a screen
// size from text. The divisions drop remainders, so an odd spare pixel falls to the right or
// bottom border.
HandheldLayout handheldLayout(int screenWidth, int screenHeight, int pictureWidth,
                              int pictureHeight) {
    HandheldLayout layout;
    layout.scale = fittingScale(screenWidth, screenHeight, pictureWidth, pictureHeight);
    int width = screenWidth / layout.scale, height = screenHeight / layout.scale;
    // Never smaller than the picture, so the borders below cannot turn negative.
    layout.windowWidth = width > pictureWidth ? width : pictureWidth;
    layout.windowHeight = height > pictureHeight ? height : pictureHeight;
    layout.pictureX = (layout.windowWidth - pictureWidth) / 2;
    layout.pictureY = (layout.windowHeight - pictureHeight) / 2;
    return layout;
}

bool parseScreenSize(const char* text, int& width, int& height) {
    int w = 0, h = 0;
    char end = 0;
    // The extra %c catches trailing text: "640x480" converts two items, "640x480a" three and "640"
    // one.
    if (!text || sscanf(text, "%dx%d%c", &w, &h, &end) != 2) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}
