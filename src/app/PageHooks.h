// The browser page and the game, each telling or asking the other between frames
// (src/app/PageHooks.cpp). Nothing of it on the desktop.
#pragma once
#include <string>

// The room of the day's result line, for the page's Share button.
void tellPageDailyResult(const char* line);

// The title is up: the page fetches the tunes and sounds of later screens now.
void tellPageTitleShown();

// True while the page is still fetching the data file `path` (a tune, a sound of a later screen
// or a room's hint book: the page fetches them after it starts), and then it fetches that one
// first. Always false on the desktop, where every file is there from the start.
bool dataFileOnItsWay(const std::string& path);
