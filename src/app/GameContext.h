// Everything that outlives a screen: display, font, pad, sounds, pictures, settings, progress.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <memory>

#include "desktop/files/BestTimes.h"
#include "desktop/files/DailyTimes.h"
#include "platform/input/Pad.h"
#include "puzzle/Board.h"
#include "puzzle/HandCursor.h"
#include "puzzle/RoomPack.h"

// The screen the state loop runs next.
enum GameState : int32_t {
    Title = 0,
    Story = 1,
    Password = 2,
    Options = 3,
    Credits = 4,
    Intro = 5,
    Quit = 6,
    Game = 7,
    StageClear = 8,
    NextStage = 9,
    StageSelect = 10,
};

constexpr int soundCount = 10;
constexpr int musicCount = 5;
constexpr int blockImageCount = 13;
constexpr int borderImageCount = 7;

struct GameContext {
    // Settings, kept in settings.dat (app/Settings.h says where).
    int32_t volume = 128;
    bool soundOn = true;
    bool musicOn = true;
    int32_t screenOffsetX = 20;
    int32_t screenOffsetY = 24;
    int32_t savedScreenX = 20;
    int32_t savedScreenY = 24;

    // Run-time flags and state.
    GameState gameState = Intro;
    bool audioAvailable = true;
    bool tvOutput = false;

    // Display, text and input.
    SDL_Surface* screen = nullptr;
    SDL_Surface* backSurface = nullptr;
    TTF_Font* font = nullptr;
    Pad* joystick = nullptr;

    // Shared assets.
    Mix_Chunk* sounds[soundCount] = {};
    Mix_Music* music[musicCount] = {};
    SDL_Surface* blockImages[blockImageCount] = {};
    SDL_Surface* borderImages[borderImageCount] = {};
    SDL_Surface* roomBackground = nullptr;
    SDL_Surface* stageClearFrame = nullptr;
    SDL_Surface* bridgeImage = nullptr;

    // Progress and play.
    int32_t roomNumber = 0;
    BoardCells board = {};
    bool shapeHeld = false;
    int32_t roomStartTime = 0;
    int32_t roomClockTime = 0;
    // Built before main from the starting directory; the game loads it again from its data
    // directory (loadPicture) once that is the working directory.
    HandCursor handCursor{HandCursor::Quietly{}};

    // Best times: whether a hint was asked for in the room in play, and its solve.
    bool roomHinted = false;
    SolveRecord lastSolve;

    // A room pack in play (--rooms): its rooms take the place of the 36 on the room select and
    // in the puzzle room (roomNumber is then the pack room's number). Null: the 36 rooms.
    std::shared_ptr<const RoomPack> roomPack;
    int32_t packCursor = 0;         // the label under the pack's room-select cursor as it opens
    bool packOpenedOnTitle = false; // by the page: its way back is the title

    // The room of the day in play: its day and the day it was opened on (day numbers since
    // 1970-01-01; -1: none), and the result of its solve for the stage clear.
    int32_t dailyDay = -1;
    int32_t dailyOpenedOn = -1;
    DailyResult lastDaily;
};

extern GameContext gameContext;

extern const SDL_Color colorWhite;
extern const SDL_Color colorBlack;

// Puts every member but the hand cursor back to its value at process start (tests run the
// game many times in one process).
void resetGameContext();
