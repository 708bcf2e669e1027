// One function per screen; each runs its own frame loop while gameState names it.
#pragma once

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
