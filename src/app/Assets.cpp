// Loading and releasing the shared sounds, tunes and pictures.
#include "app/Assets.h"

#include <SDL/SDL_image.h>

#include <cstdio>

#include "app/GameContext.h"
#include "app/PageHooks.h"
#include "app/ScreenOps.h"
#include "platform/RegularFile.h"

namespace {
// rotate.wav is loaded twice: one chunk turns shapes, the other mirrors them.
const char* const soundFiles[soundCount] = {
    "./sounds/rotate.wav",   "./sounds/drop.wav", "./sounds/rotate.wav", "./sounds/pickup.wav",
    "./sounds/error.wav",    "./sounds/menu.wav", "./sounds/select.wav", "./sounds/bridge.wav",
    "./sounds/stageend.wav", "./sounds/elf.wav",
};

const char* const musicFiles[musicCount] = {
    "./music/title.ogg",  "./music/game1.ogg", "./music/game2.ogg",
    "./music/oldman.ogg", "./music/stage.ogg",
};

// A missing file gives no stream and no chunk; the mixer refuses a null chunk quietly.
Mix_Chunk* openedSound(int index) {
    SDL_RWops* file =
        isRegularFile(soundFiles[index]) ? SDL_RWFromFile(soundFiles[index], "rb") : nullptr;
    return file ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

// The tune asked for while the page was still fetching its file, or -1: it starts when the
// file arrives unless another tune, or silence, was asked for meanwhile.
int tuneOnItsWay = -1;

// A tune not there at start-up (the page fetches the tunes after it starts) opens once its
// file is; a tune the game could not open stays silent, as at start-up.
Mix_Music* tuneOpenedNow(int index) {
    Mix_Music*& track = gameContext.music[index];
    if (!track && isRegularFile(musicFiles[index])) track = Mix_LoadMUS(musicFiles[index]);
    return track;
}
} // namespace

void loadSounds() {
    for (int i = 0; i < soundCount; ++i)
        gameContext.sounds[i] = openedSound(i);
}

void loadMusic() {
    for (int i = 0; i < musicCount; ++i)
        tuneOpenedNow(i);
}

Mix_Chunk* soundToPlay(int index) {
    Mix_Chunk*& chunk = gameContext.sounds[index];
    if (!chunk) chunk = openedSound(index);
    if (!chunk) dataFileOnItsWay(soundFiles[index]); // the page fetches it next
    return chunk;
}

Mix_Music* tuneToPlay(int index) {
    tuneOnItsWay = -1;
    Mix_Music* track = tuneOpenedNow(index);
    if (!track && dataFileOnItsWay(musicFiles[index])) tuneOnItsWay = index;
    return track;
}

void forgetTuneOnItsWay() {
    tuneOnItsWay = -1;
}

int tuneArrived() {
    if (tuneOnItsWay < 0 || dataFileOnItsWay(musicFiles[tuneOnItsWay])) return -1;
    int index = tuneOnItsWay;
    tuneOnItsWay = -1;
    return tuneOpenedNow(index) ? index : -1;
}

void loadSharedImages() {
    char path[64];
    for (int i = 0; i < blockImageCount; ++i) {
        // File numbers run one ahead of the slots: slot 0 holds block1.png and slot 12 holds
        // block13.png.
        snprintf(path, sizeof path, "./graphics/block%d.png", i + 1);
        gameContext.blockImages[i] = loadImage(path);
    }
    for (int i = 0; i < borderImageCount; ++i) {
        snprintf(path, sizeof path, "./graphics/border%d.png", i + 1);
        gameContext.borderImages[i] = loadKeyedImage(path);
    }
    gameContext.roomBackground = loadImage("./graphics/roombackground.png");
    gameContext.stageClearFrame = loadBlendedImage("./graphics/stageclearkader.png", 225);
    gameContext.bridgeImage = loadKeyedImage("./graphics/bridge.png");
}

void releaseSharedImages() {
    for (SDL_Surface*& image : gameContext.blockImages)
        freeImage(image);
    for (SDL_Surface*& image : gameContext.borderImages)
        freeImage(image);
    freeImage(gameContext.roomBackground);
    freeImage(gameContext.stageClearFrame);
    freeImage(gameContext.bridgeImage);
}

void releaseSoundsAndMusic() {
    // The loop variable is a reference, so setting it to null clears the slot itself and
    // gameContext keeps no pointer to freed memory. Slots whose load failed are already null,
    // which the mixer's free calls accept.
    for (Mix_Chunk*& chunk : gameContext.sounds) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_HaltMusic();
    for (Mix_Music*& track : gameContext.music) {
        Mix_FreeMusic(track);
        track = nullptr;
    }
}
