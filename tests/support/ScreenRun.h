// Shared helpers of the screen tests: running one screen, planting test pictures,
// comparing what was drawn with a reference.
#pragma once
#include <SDL/SDL.h>

#include <string>
#include <vector>

#include "app/GameContext.h"
#include "menus/MenuCursorRules.h"
#include "support/Harness.h"

// The headless start with the physical-screen query answering "TV output" (a 360x288 display).
StartOptions tvOutputStart();

struct ScreenRun {
    std::string output; // standard output of the screen
    int frames;         // frames it presented
};

// Runs one screen function from its own state with the given presses (frame 0 is the screen's
// first frame), stopping a runaway screen after frameLimit frames.
ScreenRun runScreen(HeadlessGame& game, GameState state, void (*screen)(), const ScriptedPad& pad,
                    int frameLimit = 3000);

// Replaces a picture of the temporary run directory by a plain one of one colour.
void plantPlainPicture(const char* relativePath, Uint8 r, Uint8 g, Uint8 b, int w = 320,
                       int h = 240);

// True when every opaque pixel of the keyed picture shows on the back surface at (x, y).
bool keyedPictureAt(const char* path, int x, int y);

// Pixels of the back surface inside area that have the colour red << 16 | green << 8 | blue.
int countBackPixels(SDL_Rect area, Uint32 rgb);

// A surface like the back surface holding the picture at (0, 0), to draw references on.
SDL_Surface* referenceSurface(const char* backgroundPath);

// Pixels inside area where the back surface differs from the reference.
int differingPixels(SDL_Surface* reference, SDL_Rect area);

// Presses that walk the letter cursor from place to each letter of word and type it with
// button A, one press every `gap` frames from `frame` on; frame and place move along.
void typeWord(ScriptedPad& pad, int& frame, GridPlace& place, const char* word, int gap = 2);

// Presses buttons one after another, `gap` frames apart, from `frame` on.
void pressAll(ScriptedPad& pad, int& frame, const std::vector<int>& buttons, int gap = 2);

// Runs a menu screen through the moves (then Select leaves it) and tells whether its keyed
// cursor picture stood at (x, y) on the frame the last move was taken.
bool cursorAtAfter(HeadlessGame& game, GameState state, void (*screen)(),
                   const std::vector<int>& moves, const char* cursorPicture, int x, int y);
