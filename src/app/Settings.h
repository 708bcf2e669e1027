// Loading and saving the player's settings in settings.dat (in $XDG_CONFIG_HOME/pentacove when
// installed, the data directory when run in place, or the file --settings names).
#pragma once

// Once at start-up, after the display exists: also applies the volume and places the picture.
void loadSettings();
// At shut-down and whenever the options screen is left, the safe way: a save that fails
// leaves the old file whole (and says why on standard error).
void saveSettings();
// True once loadSettings has run: before that, a save would put the defaults over the player's.
bool settingsLoaded();
