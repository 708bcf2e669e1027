// Hints on screen: the search runs on its own thread; its answer blinks over the board.
#include "puzzle/HintDisplay.h"

#include <chrono>

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/HintWorker.h"

namespace {
HintWorker worker;
HintPlan plan;
PlayMemory memory;
Hint shown;
int framesLeft = 0;
int answers = 0;

// A quick answer is there in the frame the button was pressed; a long search goes on while
// the room shows "thinking".
constexpr std::chrono::microseconds answerPatience(5000);
constexpr int lineThickness = 2;
const SDL_Color thinkingColour = {255, 255, 160, 0};

// The shape's colour: the middle of its block picture.
Uint32 shapeColour(int shape) {
    SDL_Surface* back = gameContext.backSurface;
    SDL_Surface* block =
        shape >= 1 && shape <= blockImageCount ? gameContext.blockImages[shape - 1] : nullptr;
    if (!block) return SDL_MapRGB(back->format, 255, 255, 255);
    Uint8 r, g, b;
    SDL_LockSurface(block);
    int bytes = block->format->BytesPerPixel, x = block->w / 2, y = block->h / 2;
    Uint8* at = static_cast<Uint8*>(block->pixels) + y * block->pitch + x * bytes;
    Uint32 pixel = bytes == 4   ? *reinterpret_cast<Uint32*>(at)
                   : bytes == 2 ? *reinterpret_cast<Uint16*>(at)
                                : *at;
    SDL_UnlockSurface(block);
    SDL_GetRGB(pixel, block->format, &r, &g, &b);
    return SDL_MapRGB(back->format, r, g, b);
}

bool inCells(const std::vector<GridCell>& cells, int column, int row) {
    for (const GridCell& cell : cells)
        if (cell.column == column && cell.row == row) return true;
    return false;
}

void fill(int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect rect = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(gameContext.backSurface, &rect, colour);
}

// The outer edges of a set of cells: a line along every side with no cell of the set beyond.
void outline(const std::vector<GridCell>& cells, Uint32 colour) {
    for (const GridCell& cell : cells) {
        int x = gridLeft + cellSize * cell.column, y = gridTop + cellSize * cell.row;
        if (!inCells(cells, cell.column, cell.row - 1)) fill(x, y, cellSize, lineThickness, colour);
        if (!inCells(cells, cell.column, cell.row + 1))
            fill(x, y + cellSize - lineThickness, cellSize, lineThickness, colour);
        if (!inCells(cells, cell.column - 1, cell.row)) fill(x, y, lineThickness, cellSize, colour);
        if (!inCells(cells, cell.column + 1, cell.row))
            fill(x + cellSize - lineThickness, y, lineThickness, cellSize, colour);
    }
}

// Where the shape is now: on the board, or carried.
std::vector<GridCell> cellsNow(int shape) {
    std::vector<GridCell> cells;
    for (int layer = boardLayer; layer <= heldLayer; ++layer)
        for (int x = 0; x < boardColumns; ++x)
            for (int y = 0; y < boardRows; ++y)
                if (gameContext.board[layer][x][y] == shape) cells.push_back(GridCell{x, y});
    return cells;
}

// The hint's text sits under the grid's last row.
constexpr int hintTextTop = gridTop + cellSize * boardRows - 12;
} // namespace

void startHints() {
    worker.cancel();
    plan = HintPlan{};
    forgetPlay(memory);
    shown = Hint{};
    framesLeft = 0;
}

void askForHint() {
    gameContext.roomHinted = true;
    worker.ask(plan, gameContext.board, gameContext.roomNumber, memory, answerPatience);
    framesLeft = 0;
    updateHints();
}

void notePickUpAction(const BoardCells& before) {
    notePickUpOrDrop(memory, before, gameContext.board);
}

void updateHints() {
    if (framesLeft > 0) --framesLeft;
    if (!worker.take(shown, plan)) return;
    ++answers;
    framesLeft = shown.kind == HintKind::Solved ? 0 : hintShowFrames;
}

void drawHints() {
    if (worker.busy()) drawCentredTextLine("thinking", hintTextTop, thinkingColour);
    if (framesLeft <= 0) return;
    bool lit = framesLeft % 10 >= 4; // on six frames, off four
    if (shown.kind == HintKind::Lift) {
        drawCentredTextLine("No way on: lift this shape", hintTextTop, colorWhite);
        if (lit) outline(cellsNow(shown.place.shape), shapeColour(shown.place.shape));
        return;
    }
    if (!lit) return;
    Uint32 colour = shapeColour(shown.place.shape);
    outline(cellsNow(shown.place.shape), colour);
    outline(shown.place.cells, colour);
}

void stopHints() {
    worker.cancel();
    framesLeft = 0;
}

const Hint& shownHint() {
    return shown;
}

bool hintThinking() {
    return worker.busy();
}

int hintAnswers() {
    return answers;
}
