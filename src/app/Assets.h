// The sounds, tunes and pictures that several screens share, loaded once at start-up (in a
// browser, a sound or tune the page fetches later is opened when it is first played).
#pragma once
#include <SDL/SDL_mixer.h>

void loadSounds();
void loadMusic();
// The sound to play as `index` (null when there is none), opened now if its file came after
// start-up; one whose file the page is still fetching is not played.
Mix_Chunk* soundToPlay(int index);
// The tune to play as `index` (null when there is none), opened now if its file came after
// start-up; one whose file the page is still fetching is remembered, for tuneArrived().
Mix_Music* tuneToPlay(int index);
void forgetTuneOnItsWay();
// The tune asked for before its file came, once it has (and is opened), else -1.
int tuneArrived();
void loadSharedImages();
void releaseSharedImages();
// Frees every sound and tune; the audio device must be closed first.
void releaseSoundsAndMusic();
