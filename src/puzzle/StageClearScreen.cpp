// The stage-clear screen: the solved room under the stage-clear frame, with the stopped clock,
// and under the frame the room's time and best.
#include <algorithm>
#include <string>

#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "desktop/files/BestTimes.h"
#include "platform/Buttons.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/Hud.h"

namespace {

constexpr int frameLeft = 36, frameTop = 109, frameHeight = 44;

// The time and the best, on a plate of the banner's blue just under the banner.
constexpr int plateTop = frameTop + frameHeight + 3, platePadding = 4;
const SDL_Color newBestColour = {255, 224, 96, 0};

struct TimeLines {
    SDL_Surface* time = nullptr;
    SDL_Surface* best = nullptr;
};

// Nothing when the room's time was not kept (the screen shown without a solve).
TimeLines renderTimeLines() {
    const SolveRecord& solve = gameContext.lastSolve;
    if (solve.room != gameContext.roomNumber || solve.room == 0) return {};
    std::string time = "Time " + clockText(solve.seconds) + (solve.hinted ? " (hints)" : "");
    std::string best = (solve.hinted ? "Best with hints " : "Best ") + clockText(solve.result.best);
    if (solve.result.newBest) best = "New best! " + best;
    return {renderTextLine(time.c_str(), colorWhite),
            renderTextLine(best.c_str(), solve.result.newBest ? newBestColour : colorWhite)};
}

void drawTimeLines(const TimeLines& lines) {
    if (!lines.time || !lines.best) return;
    SDL_Surface* back = gameContext.backSurface;
    int width = std::max(lines.time->w, lines.best->w) + 2 * platePadding;
    int height = lines.time->h + lines.best->h + 2 * platePadding;
    SDL_Rect border = {Sint16(back->w / 2 - width / 2 - 1), Sint16(plateTop - 1), Uint16(width + 2),
                       Uint16(height + 2)};
    SDL_FillRect(back, &border, SDL_MapRGB(back->format, 240, 176, 48));
    SDL_Rect plate = {Sint16(border.x + 1), Sint16(plateTop), Uint16(width), Uint16(height)};
    SDL_FillRect(back, &plate, SDL_MapRGB(back->format, 24, 40, 104));
    blitImage(lines.time, nullptr, back->w / 2 - lines.time->w / 2, plateTop + platePadding);
    blitImage(lines.best, nullptr, back->w / 2 - lines.best->w / 2,
              plateTop + platePadding + lines.time->h);
}

// Both ways out silence the room: the game tune and the last effects on channels 0 and 1.
void leaveStageClear(GameState next) {
    stopSounds();
    stopMusic();
    gameContext.gameState = next;
}

struct ClearedRoom {
    bool frameShown = true;
};

// B and L (R and X too) hide the frame to show the whole finished board, and show it again.
const ButtonRow<ClearedRoom> stageClearButtons[] = {
    {{"Go on", chooseButtons, {ButtonY}}, [](ClearedRoom&, int) { leaveStageClear(Story); }},
    {{"Show the board", {ButtonB, ButtonL}, {ButtonR, ButtonX}},
     [](ClearedRoom& room, int) { room.frameShown = !room.frameShown; }},
    {{"Back to the title", {ButtonSelect}, {}}, [](ClearedRoom&, int) { leaveStageClear(Title); }},
    volumeRow<ClearedRoom>(),
};

// A click anywhere does what A does.
const PointerRow<ClearedRoom> stageClearPointer[] = {
    {PointerUse::Click, wholePicture, {"click", ButtonA}},
};

} // namespace

std::vector<PointerWords> stageClearPointerWords() {
    return pointerWordsOf(stageClearPointer);
}

std::vector<ButtonWords> stageClearButtonWords() {
    return wordsOf(stageClearButtons);
}

void runStageClearScreen() {
    dropOnePendingEvent();
    if (gameContext.gameState != StageClear) return;
    ClearedRoom room;
    const bool& frameShown = room.frameShown;
    TimeLines timeLines = renderTimeLines();
    // The picture changes only when the frame is shown or hidden: it is drawn then, and the
    // back surface keeps it in between (blending the frame is most of a frame's cost).
    bool drawnWithFrame = false, drawn = false;
    while (gameContext.gameState == StageClear) {
        pumpTable(stageClearButtons, stageClearPointer, room);
        if (!drawn || drawnWithFrame != frameShown) {
            // The clock is not sampled here: the time shown is the time the room took.
            blitImage(gameContext.roomBackground, nullptr, 0, 0);
            drawHud();
            drawBoard();
            if (frameShown) blitImage(gameContext.stageClearFrame, nullptr, frameLeft, frameTop);
            if (frameShown) drawTimeLines(timeLines);
            drawn = true;
            drawnWithFrame = frameShown;
        }
        presentFrame();
    }
    freeImage(timeLines.time);
    freeImage(timeLines.best);
}
