// The lines of a player's own config file (controls.cfg, desktop.cfg): blank lines and '#'
// notes left out, the rest trimmed and numbered for the messages about them.
#pragma once
#include <string>
#include <vector>

struct ConfigLine {
    int number; // from 1
    std::string text;
};

std::vector<ConfigLine> configLines(const std::string& text);

// Without spaces, tabs and carriage returns at either end.
std::string trimmed(const std::string& text);
