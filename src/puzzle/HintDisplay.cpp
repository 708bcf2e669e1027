// Hints on screen: the search runs a fixed share of every frame until it answers; the answer
// blinks over the board.
#include "puzzle/HintDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "app/GameContext.h"
#include "app/PageHooks.h"
#include "app/RoomInPlay.h"
#include "app/ScreenOps.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/HintBook.h"
#include "puzzle/PackRoomBook.h"

namespace {
std::unique_ptr<HintQuestion> question; // the search running, if any
bool askedThisFrame = false;            // its first share of nodes was run by the press
HintPlan plan;
PlayMemory memory;
Hint shown;
int framesLeft = 0;
int answers = 0;
// The board the last question was about: an answer for any other board is dropped, and a
// hint on screen goes when the board it was about changes.
std::vector<int32_t> askedAbout;

constexpr int lineThickness = 2;
const SDL_Color thinkingColour = {255, 255, 160, 0};

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    int bytes = surface->format->BytesPerPixel;
    Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    if (bytes == 4) return *reinterpret_cast<Uint32*>(at);
    if (bytes == 2) return *reinterpret_cast<Uint16*>(at);
    return *at;
}

// The shape's colour: the most colourful pixel of its block picture (the middle holds a pale
// symbol, the edges a shade).
Uint32 shapeColour(int shape) {
    SDL_Surface* back = gameContext.backSurface;
    SDL_Surface* block =
        shape >= 1 && shape <= blockImageCount ? gameContext.blockImages[shape - 1] : nullptr;
    Uint8 best[3] = {255, 255, 255};
    int bestChroma = -1;
    if (block && SDL_LockSurface(block) == 0) {
        for (int y = 0; y < block->h; ++y)
            for (int x = 0; x < block->w; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(pixelAt(block, x, y), block->format, &r, &g, &b);
                int chroma = std::max({r, g, b}) - std::min({r, g, b});
                if (chroma > bestChroma) bestChroma = chroma, best[0] = r, best[1] = g, best[2] = b;
            }
        SDL_UnlockSurface(block);
    }
    return SDL_MapRGB(back->format, best[0], best[1], best[2]);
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

// The outer edges of a set of cells: a line along every side with no cell of the set beyond,
// drawn inside the cells (`outside` 0) or just around them (`outside` lineThickness), where
// a shape's own blocks do not hide a line of their colour.
void outline(const std::vector<GridCell>& cells, Uint32 colour, int outside) {
    int length = cellSize + 2 * outside, far = cellSize + outside - lineThickness;
    for (const GridCell& cell : cells) {
        int x = gridLeft + cellSize * cell.column, y = gridTop + cellSize * cell.row;
        if (!inCells(cells, cell.column, cell.row - 1))
            fill(x - outside, y - outside, length, lineThickness, colour);
        if (!inCells(cells, cell.column, cell.row + 1))
            fill(x - outside, y + far, length, lineThickness, colour);
        if (!inCells(cells, cell.column - 1, cell.row))
            fill(x - outside, y - outside, lineThickness, length, colour);
        if (!inCells(cells, cell.column + 1, cell.row))
            fill(x + far, y - outside, lineThickness, length, colour);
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

// What a hint is about: the shapes lying on the board and the carried shape as it is turned.
// Carrying a shape about changes nothing a hint says; lifting, putting down, turning and
// mirroring do.
std::vector<int32_t> boardNow() {
    const BoardCells& board = gameContext.board;
    std::vector<int32_t> about(&board[boardLayer][0][0], &board[heldLayer][0][0]);
    int left = boardColumns, top = boardRows;
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[heldLayer][x][y]) left = std::min(left, x), top = std::min(top, y);
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            if (board[heldLayer][x][y])
                about.insert(about.end(), {board[heldLayer][x][y], x - left, y - top});
    return about;
}

// The hint's text sits under the grid's last row.
constexpr int hintTextTop = gridTop + cellSize * boardRows - 12;

// The room's hint book is read as the room is entered (a restart keeps it, with the plan); a
// room without one is searched without it, which is said once a run on standard error. In the
// browser the book may still be on its way as the room is entered: the room plays, a hint asked
// meanwhile says "thinking", and the book is read from the room's start as soon as it is here.
bool booksUsed = true;
bool bookOnItsWay = false;
bool askedBeforeBook = false;
struct RoomStart {
    BoardCells cells;
} roomStart;

std::shared_ptr<const RoomFits> readRoomBook() {
    if (const PackRoom* room = packRoomInPlay()) return openPackRoomBook(*room);
    static std::set<int> said;
    std::string error;
    std::shared_ptr<const RoomFits> read =
        readHintBook(gameContext.roomNumber, roomStart.cells, error);
    if (!read && said.insert(gameContext.roomNumber).second)
        std::fprintf(stderr, "pentacove: %s: %s; hints are searched without it\n",
                     hintBookPath(gameContext.roomNumber).c_str() + 2, error.c_str());
    return read;
}
} // namespace

void startHints() {
    std::memcpy(roomStart.cells, gameContext.board, sizeof roomStart.cells);
    // A pack room's book is the player's own, there from the start or made in play.
    bookOnItsWay =
        booksUsed && !packInPlay() && dataFileOnItsWay(hintBookPath(gameContext.roomNumber));
    // A book on its way is waited for: no plan is laid out for searches that will not run.
    if (bookOnItsWay)
        plan = HintPlan{};
    else
        plan =
            startingPlan(roomStart.cells, areaRoomNumber(), booksUsed ? readRoomBook() : nullptr);
    restartHints();
}

void restartHints() {
    askedBeforeBook = false;
    question.reset();
    plan = restartedPlan(plan);
    forgetPlay(memory);
    shown = Hint{};
    framesLeft = 0;
}

// The press's own frame runs the search's first share, so that a quick answer shows at once.
void askForHint() {
    gameContext.roomHinted = true;
    if (bookOnItsWay) {
        askedBeforeBook = true;
        return;
    }
    askedAbout = boardNow();
    question = std::make_unique<HintQuestion>(plan, gameContext.board, areaRoomNumber(), memory);
    framesLeft = 0;
    askedThisFrame = false;
    updateHints();
    askedThisFrame = true;
}

void notePickUpAction(const BoardCells& before) {
    notePickUpOrDrop(memory, before, gameContext.board);
}

// Runs the search one share of nodes a frame, the same on every machine: the answer comes on
// the same frame for the same presses. A board changed under a search starts it afresh.
void updateHints() {
    // A pack room's book is made while no question is searched, and answers the next one.
    if (!question)
        if (std::shared_ptr<const RoomFits> book = stepPackRoomBook()) plan.roomFits = book;
    if (bookOnItsWay && !dataFileOnItsWay(hintBookPath(gameContext.roomNumber))) {
        // The book is here (or will not come): the visit goes on as if it had been read at
        // the room's start, and a hint asked meanwhile is asked now.
        bookOnItsWay = false;
        plan = startingPlan(roomStart.cells, areaRoomNumber(), readRoomBook());
        if (askedBeforeBook) askForHint();
        askedBeforeBook = false;
        return;
    }
    if (framesLeft > 0) --framesLeft;
    bool changed = (framesLeft > 0 || question) && boardNow() != askedAbout;
    if (framesLeft > 0 && changed) framesLeft = 0; // a hint for a board no longer there
    bool stepped = askedThisFrame;
    askedThisFrame = false;
    if (!question || stepped) return;
    if (changed) {
        askedAbout = boardNow();
        question =
            std::make_unique<HintQuestion>(plan, gameContext.board, areaRoomNumber(), memory);
    }
    if (!question->step(hintNodesPerFrame)) return;
    shown = question->hint();
    plan = question->plan();
    question.reset();
    ++answers;
    framesLeft = shown.kind == HintKind::Solved ? 0 : hintShowFrames;
}

void drawHints() {
    if (question || askedBeforeBook) drawCentredTextLine("thinking", hintTextTop, thinkingColour);
    if (framesLeft <= 0) return;
    bool lit = (hintShowFrames - framesLeft) % 10 < 6; // on six frames from the answer, off four
    if (shown.kind == HintKind::Lift) {
        drawCentredTextLine("No way on: lift this shape", hintTextTop, colorWhite);
        if (lit)
            outline(cellsNow(shown.place.shape), shapeColour(shown.place.shape), lineThickness);
        return;
    }
    if (!lit) return;
    Uint32 colour = shapeColour(shown.place.shape);
    outline(cellsNow(shown.place.shape), colour, lineThickness);
    outline(shown.place.cells, colour, 0);
}

void stopHints() {
    stopPackRoomBook();
    askedBeforeBook = false;
    question.reset();
    framesLeft = 0;
}

const Hint& shownHint() {
    return shown;
}

bool hintOnScreen() {
    return framesLeft > 0;
}

bool hintThinking() {
    return question != nullptr || askedBeforeBook;
}

int hintAnswers() {
    return answers;
}

void useHintBooks(bool use) {
    booksUsed = use;
}
