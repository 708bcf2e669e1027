// What the controls help says on each screen: the screen's actions and the controls that do
// them, named from the live control map for the keyboard or for a gamepad.
#pragma once
#include <string>
#include <vector>

struct HelpLine {
    std::string action;   // "Turn the shape"
    std::string controls; // "X", or "East" for a gamepad
};

struct HelpPage {
    std::string title; // "Controls: puzzle room"
    std::vector<HelpLine> lines;
    std::string footer; // how to close the help
};

// The page for a screen (a GameState) as the player's last input device names its controls.
HelpPage helpPage(int screen, bool gamepad);
