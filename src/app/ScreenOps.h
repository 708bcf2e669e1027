// What every screen does: draw text, change the volume, play sounds and music, show the frame,
// load and draw pictures. Screens reach the font, the mixer and the display only through here.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <functional>

// Draws `count` characters of `text`, one line per newline, at the font's line skip plus
// `lineGap`; empty lines take their place but draw nothing.
void drawText(SDL_Surface* destination, TTF_Font* font, const char* text, int32_t count, int16_t x,
              int16_t y, int32_t lineGap, SDL_Color colour);

// One line in the game's font on the back surface, its top-left corner at (x, y), or centred
// across the back surface (halves rounded down). No font or an empty text draws nothing.
void drawTextLine(const char* text, int x, int y, SDL_Color colour);
void drawCentredTextLine(const char* text, int y, SDL_Color colour);
// Headings are underlined; every other text is plain.
void setTextUnderlined(bool underlined);
// The same line rendered once, for a text shown unchanged every frame (blit it with blitImage
// and free it with freeImage); null without a font or with an empty text.
SDL_Surface* renderTextLine(const char* text, SDL_Color colour);

void applyVolume(int32_t volume);
void volumeUp();
void volumeDown();

// Sound effects play only with an open audio device and sound switched on; music likewise
// with music switched on, and always loops for ever.
void playSound(int index);
void playMusic(int index);
void stopMusic();
// Whether a tune is playing now; never without an audio device.
bool musicPlaying();
// Silences the effects still sounding on channels 0 and 1.
void stopSounds();
// Holds every effect and the tune where they are (the pause panel), and lets them go on.
void pauseAudio(bool paused);

// The last step of every frame: the back surface onto the black display at the offsets. An
// overlay presents its own picture through it (the screen's frame goes on under it).
void presentFrame(SDL_Surface* picture = nullptr);

// Pictures. A missing file prints one line naming it and gives a null picture, which every
// helper below treats as nothing to draw. Once the display is open, pictures are converted to
// its format as they are loaded; magenta is a keyed picture's see-through colour.
SDL_Surface* loadImage(const char* path);
// Magenta is transparent. `missingNote` is added to the missing-picture line.
SDL_Surface* loadKeyedImage(const char* path, Uint32 flags = SDL_SRCCOLORKEY | SDL_RLEACCEL,
                            const char* missingNote = "");
// A keyed picture drawn see-through with the given surface alpha, kept in its loaded format.
SDL_Surface* loadBlendedImage(const char* path, Uint8 alpha);
void blitImage(SDL_Surface* image, SDL_Rect* source, int x, int y);
void freeImage(SDL_Surface*& image);

// Test seam: told of every sound a screen asks for, played or not.
void setSoundObserver(std::function<void(int index)> observer);
