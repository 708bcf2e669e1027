// The sounds, tunes and pictures that several screens share, loaded once at start-up.
#pragma once

void loadSounds();
void loadMusic();
void loadSharedImages();
void releaseSharedImages();
// Frees every sound and tune; the audio device must be closed first.
void releaseSoundsAndMusic();
