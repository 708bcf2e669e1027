// Every screen's button table in words, by the game state that runs the screen: what the
// controls help shows and what controls.cfg's notes say each button does.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/ButtonTable.h"
#include "app/PointerTable.h"

struct ScreenButtons {
    int state;        // the GameState that runs the screen
    const char* name; // as the help's title names it: "puzzle room"
    std::vector<ButtonWords> rows;
    std::vector<PointerWords> pointer;
};

// In the order the help and the notes list the screens.
const std::vector<ScreenButtons>& screenButtons();

// One screen's rows; none for a state that runs no screen.
const ScreenButtons* screenButtonsOf(int state);

// A note per button that some screen's table lists by name: what it does where, in one line
// ("turn (puzzle room); skip the story (story); back to the title (password, options, ...)").
std::map<int, std::string> buttonNotes();
