// The browser page and the game, each asking the other between frames (src/app/PageHooks.cpp).
#pragma once
#include <string>

// True while the page is still fetching the data file `path` (a room's hint book: the page
// fetches the books after it starts), and then it fetches that one first. Always false on the
// desktop, where every file is there from the start.
bool dataFileOnItsWay(const std::string& path);
