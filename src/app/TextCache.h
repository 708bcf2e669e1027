// Rendered texts kept while the screens draw them unchanged, frame after frame.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstddef>

// The line rendered in the font's solid mode (as TTF_RenderText_Solid), in the display's
// format once the display is open. The cache owns the picture: callers never free it.
// Null when the font cannot render the line.
SDL_Surface* renderedText(TTF_Font* font, const char* line, SDL_Color colour);

// Frees every kept text (a font closed, a display closed).
void forgetRenderedTexts();

// How many texts are kept now (for tests).
size_t keptTextCount();
