// Text drawing, volume, sound, music, frame presentation and picture helpers.
#include "app/ScreenOps.h"

#include <SDL/SDL_image.h>

#include <cstdio>

#include "app/Assets.h"
#include "app/GameContext.h"
#include "app/TextCache.h"
#include "platform/Frame.h"
#include "platform/PresentedFrame.h"
#include "platform/RegularFile.h"
#include "platform/Window.h"
#include "platform/input/Pad.h"
#include "platform/input/Pointer.h"

namespace {
constexpr int textLineCapacity = 100;
constexpr int textLineLength = 255;
std::function<void(int)> soundObserver;

// Texts the screens own (rendered once, freed by them). A failed render draws nothing.
SDL_Surface* renderLine(TTF_Font* font, const char* line, SDL_Color colour) {
    if (!font || !line || !line[0]) return nullptr;
    return TTF_RenderText_Solid(font, line, colour);
}

// Every text drawn onto a surface comes from here. Most stay the same from frame to frame, so
// each is rendered once and kept while it is drawn (TextCache.h); the cache owns the picture.
SDL_Surface* keptLine(TTF_Font* font, const char* line, SDL_Color colour) {
    if (!font || !line || !line[0]) return nullptr;
    return renderedText(font, line, colour);
}

void blitLine(SDL_Surface* rendered, SDL_Surface* destination, int x, int y) {
    if (!rendered) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, destination, &place);
}

SDL_Surface* loadWithNote(const char* path, const char* missingNote) {
    SDL_Surface* image = isRegularFile(path) ? IMG_Load(path) : nullptr;
    if (!image) printf("Missing picture: %s%s\n", path, missingNote);
    return image;
}

// A picture in the display's own format is blitted as a plain copy instead of being converted
// pixel by pixel in every frame. Before the display is open the picture stays as loaded.
SDL_Surface* inDisplayFormat(SDL_Surface* image) {
    if (!SDL_GetVideoSurface()) return image;
    SDL_Surface* converted = SDL_DisplayFormat(image);
    if (!converted) return image;
    SDL_FreeSurface(image);
    return converted;
}

void keyOutMagenta(SDL_Surface* image, Uint32 flags) {
    if (image) SDL_SetColorKey(image, flags, SDL_MapRGB(image->format, 255, 0, 255));
}
} // namespace

void drawText(SDL_Surface* destination, TTF_Font* font, const char* text, int32_t count, int16_t x,
              int16_t y, int32_t lineGap, SDL_Color colour) {
    static char lines[textLineCapacity][textLineLength];
    int lineCount = 0, length = 0;
    for (int32_t i = 0; i < count && text[i]; ++i) {
        if (text[i] == '\n') {
            // Texts longer than the buffer are cut after its last line, never written past it.
            if (lineCount + 1 == textLineCapacity) break;
            lines[lineCount][length] = '\0';
            length = 0;
            ++lineCount;
        } else if (length < textLineLength - 1) {
            lines[lineCount][length++] = text[i];
        }
    }
    lines[lineCount][length] = '\0';
    int skip = font ? TTF_FontLineSkip(font) : 0;
    for (int i = 0; i <= lineCount; ++i)
        blitLine(keptLine(font, lines[i], colour), destination, x, y + i * (skip + lineGap));
}

void drawTextLine(const char* text, int x, int y, SDL_Color colour) {
    blitLine(keptLine(gameContext.font, text, colour), gameContext.backSurface, x, y);
}

void drawCentredTextLine(const char* text, int y, SDL_Color colour) {
    SDL_Surface* rendered = keptLine(gameContext.font, text, colour);
    if (!rendered) return;
    int x = gameContext.backSurface->w / 2 - rendered->w / 2;
    blitLine(rendered, gameContext.backSurface, x, y);
}

SDL_Surface* renderTextLine(const char* text, SDL_Color colour) {
    return renderLine(gameContext.font, text, colour);
}

void setTextUnderlined(bool underlined) {
    if (gameContext.font)
        TTF_SetFontStyle(gameContext.font, underlined ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
}

void applyVolume(int32_t volume) {
    if (!gameContext.audioAvailable) return;
    Mix_Volume(0, volume);
    Mix_Volume(1, volume);
    Mix_VolumeMusic(volume);
}

void volumeUp() {
    if (gameContext.volume > 127) return;
    gameContext.volume += 8;
    applyVolume(gameContext.volume);
}

void volumeDown() {
    if (gameContext.volume <= 0) return;
    gameContext.volume -= 8;
    applyVolume(gameContext.volume);
}

void playSound(int index) {
    if (soundObserver) soundObserver(index);
    if (!gameContext.audioAvailable || !gameContext.soundOn) return;
    if (index < 0 || index >= soundCount) return;
    Mix_PlayChannel(-1, soundToPlay(index), 0);
}

void playMusic(int index) {
    if (!gameContext.audioAvailable || !gameContext.musicOn) return;
    if (index < 0 || index >= musicCount) return;
    Mix_PlayMusic(tuneToPlay(index), -1);
}

void stopMusic() {
    forgetTuneOnItsWay();
    Mix_HaltMusic();
}

namespace {
// The tune a screen asked for before the page had fetched it starts as soon as it comes.
void startTuneJustArrived() {
    int index = tuneArrived();
    if (index >= 0 && gameContext.audioAvailable && gameContext.musicOn)
        Mix_PlayMusic(gameContext.music[index], -1);
}
} // namespace

bool musicPlaying() {
    return gameContext.audioAvailable && Mix_PlayingMusic() != 0;
}

void stopSounds() {
    if (!gameContext.audioAvailable) return;
    Mix_HaltChannel(0);
    Mix_HaltChannel(1);
}

void pauseAudio(bool paused) {
    if (!gameContext.audioAvailable) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void presentFrame(SDL_Surface* picture) {
    bool overlay = picture != nullptr;
    if (!overlay) picture = gameContext.backSurface;
    SDL_Surface* screen = gameContext.screen;
    // A frame that shows the picture already in the window is not presented again: on a
    // desktop presenting costs more than most screens' own drawing.
    if (screen &&
        frameNeedsPresenting(picture, gameContext.screenOffsetX, gameContext.screenOffsetY)) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect place = {static_cast<Sint16>(gameContext.screenOffsetX),
                          static_cast<Sint16>(gameContext.screenOffsetY), 0, 0};
        SDL_BlitSurface(picture, nullptr, screen, &place);
        int top, rows;
        presentedRows(top, rows);
        if (rows > 0 && rows < picture->h)
            showDisplayRows(screen, gameContext.screenOffsetY + top, rows);
        else
            flipDisplay(screen);
    }
    // An overlay's frame is counted and paced like the screen's, but the pad's frame (its
    // taps) belongs to the screen under the overlay and goes on after it.
    if (!overlay) {
        padFrameEnd();
        startTuneJustArrived();
    }
    setPointerPicture(gameContext.screenOffsetX, gameContext.screenOffsetY, picture->w, picture->h);
    pointerFrameEnd();
    platformFrameDone();
}

SDL_Surface* loadImage(const char* path) {
    SDL_Surface* image = loadWithNote(path, "");
    return image ? inDisplayFormat(image) : nullptr;
}

SDL_Surface* loadKeyedImage(const char* path, Uint32 flags, const char* missingNote) {
    SDL_Surface* image = loadWithNote(path, missingNote);
    if (image) image = inDisplayFormat(image);
    keyOutMagenta(image, flags);
    return image;
}

SDL_Surface* loadBlendedImage(const char* path, Uint8 alpha) {
    // Blending from the display's 16-bit format rounds differently from blending from the
    // picture's own colours: a see-through picture stays as loaded to look as it always has.
    SDL_Surface* image = loadWithNote(path, "");
    keyOutMagenta(image, SDL_SRCCOLORKEY | SDL_RLEACCEL);
    if (image) SDL_SetAlpha(image, SDL_SRCALPHA, alpha);
    return image;
}

void blitImage(SDL_Surface* image, SDL_Rect* source, int x, int y) {
    if (!image || !gameContext.backSurface) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(image, source, gameContext.backSurface, &place);
}

void freeImage(SDL_Surface*& image) {
    SDL_FreeSurface(image);
    image = nullptr;
}

void setSoundObserver(std::function<void(int)> observer) {
    soundObserver = std::move(observer);
}
