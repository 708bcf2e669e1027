// The window's whole scale factor that fits a desktop (pure, so the rules tests reach it).
#pragma once

// The largest whole scale, from 1 to 8, at which a width x height picture fits on a desktop of
// desktopWidth x desktopHeight; 1 when even that does not fit or the desktop is unknown (0).
int fittingScale(int desktopWidth, int desktopHeight, int width, int height);
