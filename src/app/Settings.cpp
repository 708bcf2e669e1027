// The settings file applied to and taken from the game context.
#include "app/Settings.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "app/SettingsFile.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

namespace {
bool loaded = false;

SettingsRecord recordFromContext() {
    const GameContext& c = gameContext;
    return {c.soundOn,       c.musicOn,      c.volume,      c.screenOffsetX,
            c.screenOffsetY, c.savedScreenX, c.savedScreenY};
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
    // A file that is there and cannot be read reads as missing, as in the game, but is then
    // never saved over.
    loaded = true;
    const std::string& path = playerPaths().settingsFile;
    FILE* file = openPlayerFile(path);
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
    closePlayerFile(path, file);
}

void saveSettings() {
    std::string text = settingsText(recordFromContext(), gameContext.tvOutput);
    const std::string& settingsPath = playerPaths().settingsFile;
    // The game itself says nothing when it cannot save; the desktop build names the reason.
    savePlayerFile(settingsPath, text);
}

bool settingsLoaded() {
    return loaded;
}
