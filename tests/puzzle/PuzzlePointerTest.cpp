// Room 1 played with the mouse alone, headless: the hand follows the pointer, shapes are
// dragged, clicked up and down, turned by right clicks, and undo takes the moves back; the
// system pointer shows while the mouse moves and never over the room.
#include <gtest/gtest.h>

#include <cstring>

#include "PuzzleTestRoom.h"
#include "app/AudioIds.h"
#include "app/Screens.h"
#include "platform/Clock.h"
#include "platform/input/Pointer.h"
#include "puzzle/UndoButton.h"
#include "support/ScriptedMouse.h"

namespace {

int cellX(int column) {
    return gridLeft + cellSize * column + cellSize / 2;
}
int cellY(int row) {
    return gridTop + cellSize * row + cellSize / 2;
}

// Room 1: an orange L (4,7) (5,6) (5,7), a red L (8,3) (9,2) (9,3) and a yellow bar in column
// 13, rows 6 to 8, for the 3x3 hole of columns 8 to 10, rows 6 to 8.
class RoomOneByMouse : public testing::Test {
  protected:
    void SetUp() override { gameContext.roomNumber = 1; }

    // The room run with the mouse; `look` sees every frame.
    std::string play(ScriptedMouse& mouse, const std::function<void(int)>& look = nullptr,
                     const ScriptedPad& pad = ScriptedPad()) {
        return runScreen(Game, runPuzzleScreen, pad, mouse.observer(look), 200);
    }
    // The yellow bar by its top block into the hole's left column, the red L by its top-right
    // block into the lower right.
    static void dragTwo(ScriptedMouse& mouse) {
        mouse.drag(2, cellX(13), cellY(6), cellX(8), cellY(6));
        mouse.drag(10, cellX(9), cellY(2), cellX(10), cellY(7));
    }
    static int cell(int column, int row) { return gameContext.board[boardLayer][column][row]; }

    HeadlessGame game;
};

TEST_F(RoomOneByMouse, SolvedByDragsClicksAndRightClicks) {
    ScriptedMouse mouse;
    dragTwo(mouse);
    // The orange L clicked up by its top block, turned twice, clicked down in the top right.
    mouse.click(18, cellX(5), cellY(6))
        .click(19, 10, 10, SDL_BUTTON_RIGHT)
        .click(20, 10, 10, SDL_BUTTON_RIGHT)
        .move(21, cellX(9), cellY(7))
        .click(22, cellX(9), cellY(7));
    Uint32 yellow = 0, yellowAfter = 1, emptyBefore = 0, emptyAfter = 1;
    int shapeAfterDrags = -1;
    std::string out = play(mouse, [&](int frame) {
        if (frame == 1) {
            yellow = backPixel(cellX(13), cellY(6));
            emptyBefore = backPixel(cellX(15), cellY(6));
        }
        if (frame == 16) {
            yellowAfter = backPixel(cellX(8), cellY(8));
            emptyAfter = backPixel(cellX(13), cellY(6));
            shapeAfterDrags = cell(10, 8) * 100 + cell(8, 8);
        }
    });
    EXPECT_EQ(yellowAfter, yellow) << "the bar is drawn where it was dragged";
    EXPECT_EQ(emptyAfter, emptyBefore) << "and no longer where it was";
    EXPECT_EQ(shapeAfterDrags, 2 * 100 + 3);
    EXPECT_EQ(gameContext.gameState, StageClear) << boardText(gameContext.board);
    const std::vector<int>& sounds = requestedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundRotate), 2);
    EXPECT_NE(out.find("Game Ended"), std::string::npos);
}

// A drag that ends where the shape does not fit keeps it carried; the next click over a free
// place puts it down.
TEST_F(RoomOneByMouse, AShapeThatDoesNotFitStaysCarried) {
    ScriptedMouse mouse;
    mouse
        .drag(2, cellX(13), cellY(6), cellX(7), cellY(5)) // onto the frame's corner
        .move(9, cellX(15), cellY(3))
        .click(10, cellX(15), cellY(3));
    bool carriedAfterDrag = false;
    play(mouse, [&](int frame) {
        if (frame == 8) carriedAfterDrag = gameContext.shapeHeld;
        if (frame == 12) gameContext.gameState = Quit;
    });
    EXPECT_TRUE(carriedAfterDrag);
    EXPECT_FALSE(gameContext.shapeHeld);
    EXPECT_EQ(cell(15, 3) * 100 + cell(15, 5), 3 * 100 + 3) << boardText(gameContext.board);
    const std::vector<int>& sounds = requestedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), SoundError), sounds.end());
}

void pushUndoKey(SDLKey key, SDLMod mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
    event.type = event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The undo button, Ctrl+Z and U each take one move back, to the room's start; Ctrl+Z presses
// no A (which Z is), the clock goes on.
TEST_F(RoomOneByMouse, UndoTakesTheMovesBackOneByOne) {
    ScriptedMouse mouse;
    dragTwo(mouse);
    mouse.click(18, undoButtonArea.x + 10, undoButtonArea.y + 5);
    BoardCells start{}, afterYellow{};
    int32_t clockAtStart = 0;
    std::vector<std::string> boards;
    play(mouse, [&](int frame) {
        if (frame == 1) {
            std::memcpy(start, gameContext.board, sizeof start);
            clockAtStart = gameContext.roomClockTime;
        }
        if (frame == 8) std::memcpy(afterYellow, gameContext.board, sizeof afterYellow);
        if (frame == 19) boards.push_back(boardText(gameContext.board));
        if (frame == 19) pushUndoKey(SDLK_z, KMOD_LCTRL);
        if (frame == 21) boards.push_back(boardText(gameContext.board));
        if (frame == 21) pushUndoKey(SDLK_u, KMOD_NONE);
        if (frame == 23) advanceFakeClock(3000);
        if (frame == 25) gameContext.gameState = Quit;
    });
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0], boardText(afterYellow)) << "the button took the red L back";
    EXPECT_EQ(boards[1], boardText(start)) << "Ctrl+Z took the bar back";
    EXPECT_EQ(boardText(gameContext.board), boardText(start)) << "U had nothing left";
    EXPECT_FALSE(gameContext.shapeHeld) << "Ctrl+Z pressed no A";
    EXPECT_EQ(gameContext.roomClockTime - clockAtStart, 3);
    const std::vector<int>& sounds = requestedSounds();
    EXPECT_EQ(sounds.back(), SoundError);
}

// Without the pointer the room is drawn as always: no undo button, the system pointer hidden.
TEST_F(RoomOneByMouse, TheUndoButtonShowsOnlyOnceThePointerIsUsed) {
    SDL_Rect button = {Sint16(undoButtonArea.x), Sint16(undoButtonArea.y),
                       Uint16(undoButtonArea.cellWidth), Uint16(undoButtonArea.cellHeight)};
    SDL_Surface* plain = nullptr;
    ScriptedMouse none;
    play(none, [&](int frame) {
        if (frame == 3) plain = copyBackSurface();
        if (frame == 3) gameContext.gameState = Quit;
    });
    ScriptedMouse mouse;
    mouse.move(1, cellX(3), cellY(3));
    int changed = -1;
    int shownInRoom = -1;
    play(mouse, [&](int frame) {
        if (frame == 3) changed = differingPixels(plain, gameContext.backSurface, button);
        if (frame == 3) shownInRoom = (systemPointerShown() ? SDL_ENABLE : SDL_DISABLE);
        if (frame == 3) gameContext.gameState = Quit;
    });
    SDL_FreeSurface(plain);
    EXPECT_GT(changed, 40);
    EXPECT_EQ(shownInRoom, SDL_DISABLE) << "in the room the hand is the pointer";
    EXPECT_EQ(gameContext.handCursor.place.column, 3);
}

// On the title the system pointer shows while the mouse moves and hides two seconds after.
TEST(SystemPointer, ShowsWhileTheMouseMovesAndHidesWhenStill) {
    HeadlessGame game;
    ScriptedMouse mouse;
    mouse.move(2, 100, 100);
    std::vector<int> shown;
    runScreen(Title, runTitleScreen, ScriptedPad(), mouse.observer([&](int frame) {
        if (frame == 1 || frame == 3 || frame == 5 || frame == 7)
            shown.push_back((systemPointerShown() ? SDL_ENABLE : SDL_DISABLE));
        if (frame == 3) advanceFakeClock(1900);
        if (frame == 5) advanceFakeClock(200);
        if (frame == 7) gameContext.gameState = Quit;
    }));
    EXPECT_EQ(shown, (std::vector<int>{SDL_DISABLE, SDL_ENABLE, SDL_ENABLE, SDL_DISABLE}));
}
} // namespace
