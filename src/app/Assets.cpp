// Loading and releasing the shared sounds, tunes and pictures.
#include "app/Assets.h"

#include <SDL/SDL_image.h>

#include <cstdio>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "platform/RegularFile.h"

namespace {
// rotate.wav is loaded twice: one chunk turns shapes, the other mirrors them.
const char* const soundFiles[soundCount] = {
    "./sounds/rotate.wav",   "./sounds/drop.wav", "./sounds/rotate.wav", "./sounds/pickup.wav",
    "./sounds/error.wav",    "./sounds/menu.wav", "./sounds/select.wav", "./sounds/bridge.wav",
    "./sounds/stageend.wav", "./sounds/elf.wav",
};

// The order is fixed by TuneId, whose values index gameContext.music: TuneOldMan is 3, so
// oldman.ogg has to stay the fourth entry. A new tune needs an entry here, an id and a larger
// musicCount.
const char* const musicFiles[musicCount] = {
    "./music/title.ogg",  "./music/game1.ogg", "./music/game2.ogg",
    "./music/oldman.ogg", "./music/stage.ogg",
};
} // namespace

// Runs after startAudio, because the mixer converts each sample to the open device's format as it
// loads.
void loadSounds() {
    for (int i = 0; i < soundCount; ++i) {
        // A missing file gives no stream and no chunk; the mixer refuses a null stream quietly.
        SDL_RWops* file =
            isRegularFile(soundFiles[i]) ? SDL_RWFromFile(soundFiles[i], "rb") : nullptr;
        // The 1 hands the stream over to the mixer, which closes it, so nothing is closed here.
        gameContext.sounds[i] = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    }
}

void loadMusic() {
    // A tune that is missing or cannot be opened leaves null in its own slot, so the later tunes
    // keep their indexes.
    for (int i = 0; i < musicCount; ++i)
        gameContext.music[i] = isRegularFile(musicFiles[i]) ? Mix_LoadMUS(musicFiles[i]) : nullptr;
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
