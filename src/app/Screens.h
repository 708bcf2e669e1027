// One function per screen; each runs its own frame loop while gameState names it.
#pragma once
#include <vector>

#include "app/ButtonTable.h"

void runTitleScreen();
void runStoryScreen();
void runPasswordEntry();
void runOptionsScreen();
void runCreditsScreen();
void runIntroScreen();
void runPuzzleScreen();
void runStageClearScreen();
void runOverworldScene();
void runFirstWalkScene();
void runRoomSelect();

// Each screen's button table in words (app/ScreenButtons.h gathers them for the help).
std::vector<ButtonWords> titleButtonWords();
std::vector<ButtonWords> storyButtonWords();
std::vector<ButtonWords> passwordButtonWords();
std::vector<ButtonWords> optionsButtonWords();
std::vector<ButtonWords> creditsButtonWords();
std::vector<ButtonWords> introButtonWords();
std::vector<ButtonWords> puzzleButtonWords();
std::vector<ButtonWords> stageClearButtonWords();
std::vector<ButtonWords> overworldButtonWords();
std::vector<ButtonWords> firstWalkButtonWords();
std::vector<ButtonWords> roomSelectButtonWords();
