// The settings file applied to and taken from the game context.
#include "app/Settings.h"

#include <cstdio>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/SettingsFile.h"

namespace {
const char* const settingsPath = "./settings.dat";

SettingsRecord recordFromContext() {
    const GameContext& c = gameContext;
    return {c.soundOn, c.musicOn, c.volume, c.screenOffsetX, c.screenOffsetY, c.savedScreenX,
            c.savedScreenY};
}

void centrePicture() {
    SDL_Surface* screen = gameContext.screen;
    SDL_Surface* back = gameContext.backSurface;
    if (!screen || !back) return;
    gameContext.screenOffsetX = (screen->w - back->w) / 2;
    gameContext.screenOffsetY = (screen->h - back->h) / 2;
}
} // namespace

void loadSettings() {
    FILE* file = fopen(settingsPath, "r");
    if (!file) {
        gameContext.soundOn = true;
        gameContext.musicOn = true;
        applyVolume(128);
        centrePicture();
        return;
    }
    SettingsRecord record = recordFromContext();
    readSettings(file, record, gameContext.tvOutput);
    GameContext& c = gameContext;
    c.soundOn = record.soundOn;
    c.musicOn = record.musicOn;
    c.volume = record.volume;
    c.screenOffsetX = record.screenOffsetX;
    c.screenOffsetY = record.screenOffsetY;
    c.savedScreenX = record.savedScreenX;
    c.savedScreenY = record.savedScreenY;
    applyVolume(c.volume);
    fclose(file);
}

void saveSettings() {
    FILE* file = fopen(settingsPath, "w");
    if (!file) return;
    writeSettings(file, recordFromContext(), gameContext.tvOutput);
    fclose(file);
}
