// What every screen does: draw text, change the volume, play sounds and music, show the frame,
// load and draw pictures.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <functional>

// Draws `count` characters of `text`, one line per newline, at the font's line skip plus
// `lineGap`; empty lines take their place but draw nothing.
void drawText(SDL_Surface* destination, TTF_Font* font, const char* text, int32_t count, int16_t x,
              int16_t y, int32_t lineGap, SDL_Color colour);

void applyVolume(int32_t volume);
void volumeUp();
void volumeDown();

// Sound effects play only with an open audio device and sound switched on; music likewise
// with music switched on, and always loops for ever.
void playSound(int index);
void playMusic(int index);
void stopMusic();

// The last step of every frame: the back surface onto the black display at the offsets.
void presentFrame();

// Pictures. A missing file prints one line naming it and gives a null picture, which every
// helper below treats as nothing to draw.
SDL_Surface* loadImage(const char* path);
SDL_Surface* loadKeyedImage(const char* path, Uint32 flags = SDL_SRCCOLORKEY | SDL_RLEACCEL);
void blitImage(SDL_Surface* image, SDL_Rect* source, int x, int y);
void freeImage(SDL_Surface*& image);

// Test seam: told of every sound a screen asks for, played or not.
void setSoundObserver(std::function<void(int index)> observer);
