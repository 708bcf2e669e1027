// Loading and saving the player's settings in ./settings.dat.
#pragma once

// Once at start-up, after the display exists: also applies the volume and places the picture.
void loadSettings();
// At shut-down and whenever the options screen is left. A file that cannot be written is
// silently not saved.
void saveSettings();
