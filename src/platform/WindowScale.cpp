// The window's whole scale factor that fits a desktop.
#include "platform/WindowScale.h"

int fittingScale(int desktopWidth, int desktopHeight, int width, int height) {
    int scale = 8;
    while (scale > 1 && (width * scale > desktopWidth || height * scale > desktopHeight))
        --scale;
    return scale;
}
