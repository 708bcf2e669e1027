// The game's own way in (launchGame) run with the words of a command line, as `pentacove WORDS`
// would be, for the tests of options that end before the game starts.
#pragma once
#include <string>
#include <vector>

// The exit status; `output` is what it printed on standard output.
int launchWithWords(std::vector<std::string> words, std::string& output);
