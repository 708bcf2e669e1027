// The mouse as the game sees it: where the picture lies on the display, whether the system
// pointer shows, and whether the pointer has been used at all.
#pragma once
#include "platform/input/InputQueue.h"

// Where the 320x240 picture lies on the display surface (the TV output centres it and the
// player may nudge it): the pointer's places are given on the picture.
void setPointerPicture(int originX, int originY, int width, int height);
// As the display opens: the system pointer is hidden (it shows once the mouse moves).
void hideSystemPointer();
// Before SDL closes: the pointer made for hiding goes.
void forgetSystemPointer();
// Whether the system pointer shows now.
bool systemPointerShown();
// While a screen draws the pointer itself (the puzzle room's hand), the system pointer stays
// hidden.
void setPointerDrawnByScreen(bool drawn);
// Once a frame: the system pointer hides after two seconds without moving.
void pointerFrameEnd();
// Whether the pointer has moved over the picture or pressed since the game started: the
// room's undo button shows only then.
bool pointerUsed();
// Where the pointer was last, on the picture.
void lastPointerPlace(int& x, int& y);
// The page's pointer, a mouse or a finger, as the page sees it on the picture (the page draws
// the picture inside a larger canvas, where SDL's own places would be off): it goes into the
// queue as the mouse's events do. A finger's events say so (the room then holds a carried
// shape above it).
void takePagePointer(PointerEvent pointer);
// Forgets the pointer (between tests).
void resetPointer();
