// One function per screen; each runs its own frame loop while gameState names it.
#pragma once
#include <vector>

#include "app/ButtonTable.h"
#include "app/PointerTable.h"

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

// Each screen's pointer rows in words.
std::vector<PointerWords> introPointerWords();
std::vector<PointerWords> titlePointerWords();
std::vector<PointerWords> storyPointerWords();
std::vector<PointerWords> passwordPointerWords();
std::vector<PointerWords> optionsPointerWords();
std::vector<PointerWords> creditsPointerWords();
std::vector<PointerWords> puzzlePointerWords();
std::vector<PointerWords> stageClearPointerWords();
std::vector<PointerWords> overworldPointerWords();
std::vector<PointerWords> firstWalkPointerWords();
std::vector<PointerWords> roomSelectPointerWords();
