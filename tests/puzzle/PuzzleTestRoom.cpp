// Small rooms for the puzzle screen tests, and running one screen on a scripted pad.
#include "PuzzleTestRoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Each string is a board row from row 0 down and each character a column; digits are shape numbers
// and # is the border.
const std::vector<std::string> smallRoom = {
    "", "", "  #####", "  #...#",     "  #222#",     "  #####",     "",
    "", "", "",        "          1", "          1", "          1",
};

std::string levelFileText(const BoardCells& board) {
    std::string text;
    // The file runs column by column, so x must be the outer loop; swapping the loops would
    // transpose the room.
    for (int x = 0; x < boardColumns; ++x) {
        for (int y = 0; y < boardRows; ++y)
            text += std::to_string(board[boardLayer][x][y]) + ",";
        text += "\n";
    }
    return text;
}

void writeLevelFile(int room, const std::string& text) {
    std::filesystem::path path = "levels/level" + std::to_string(room) + ".lev";
    std::filesystem::remove(path); // a link to the shared content goes, the content stays
    std::ofstream(path) << text;
}

void writeLevelFile(int room, const std::vector<std::string>& picture) {
    BoardCells board = {};
    paintLayer(board, boardLayer, picture);
    writeLevelFile(room, levelFileText(board));
}

std::string runScreen(GameState state, void (*screen)(), const ScriptedPad& pad,
                      const std::function<void(int)>& look, int frameLimit) {
    gameContext.gameState = state;
    // Frame numbers restart at 0, which both the pad's script and look count from.
    resetFrames();
    clearRequestedSounds();
    pad.install();
    int presented = 0;
    watchFrames([&](int frame) {
        // Runs before the limit check, so look sees the frame before the state is forced to Quit.
        if (look) look(frame);
        if (++presented >= frameLimit) {
            ADD_FAILURE() << "the screen ran " << frameLimit << " frames";
            gameContext.gameState = Quit;
        }
    });
    std::string output = captureStdout(screen);
    // The watcher refers to this call's locals, so it must be removed before they go out of scope.
    watchFrames(nullptr);
    return output;
}

// Both surfaces must be 16-bit and contain the whole area, as nothing is clipped here.
int differingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            // pitch is in bytes, so half of it is the row length in 16-bit pixels.
            Uint16 pa = static_cast<Uint16*>(a->pixels)[y * a->pitch / 2 + x];
            Uint16 pb = static_cast<Uint16*>(b->pixels)[y * b->pitch / 2 + x];
            count += pa != pb;
        }
    return count;
}
