// The last picture presented, so that a frame showing the same picture is not presented again.
#pragma once
#include <SDL/SDL.h>

// True when the back surface, placed at (offsetX, offsetY), differs from the picture last
// presented (which it then becomes), or when the last one was presented a second ago: an
// uncovered or re-created window gets its picture back without the game drawing anything new.
bool frameNeedsPresenting(const SDL_Surface* back, int offsetX, int offsetY);

// The band of rows of the picture just presented that changed since the one before (all of
// its rows when there was none to compare with, or the place moved).
void presentedRows(int& top, int& rows);

// The next frame is presented whatever it shows (a new or re-created window).
void forgetPresentedFrame();

// Unchanged frames in a row after which the picture is presented again anyway (one second).
constexpr int unchangedFramesPresented = 25;
