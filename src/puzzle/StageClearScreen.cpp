// The stage-clear screen: the solved room under the stage-clear frame, with the stopped clock,
// and under the frame the room's time and best.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ButtonTable.h"
#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/RoomInPlay.h"
#include "app/ScreenOps.h"
#include "app/Screens.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/DailyTimes.h"
#include "platform/Buttons.h"
#include "puzzle/BoardDrawing.h"
#include "puzzle/Hud.h"

namespace {

// The label after the room just solved, or the first after the last.
int nextPackLabel() {
    std::vector<const PackRoom*> labels = packLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]->number == gameContext.roomNumber) return int((i + 1) % labels.size());
    return 0;
}

constexpr int frameLeft = 36, frameTop = 109, frameHeight = 44;

// The time and the best, on a plate of the banner's blue just under the banner.
constexpr int plateTop = frameTop + frameHeight + 3, platePadding = 4;
const SDL_Color newBestColour = {255, 224, 96, 0};

// The plate's lines, top to bottom.
struct TimeLines {
    std::vector<SDL_Surface*> lines;
};

// The day's result line, broken after the date so it fits the plate, and the day's best.
std::vector<std::string> dailyLines(const SolveRecord& solve) {
    const std::string& line = gameContext.lastDaily.line;
    size_t colon = line.find(": ");
    std::string best = solve.result.newBest
                           ? "A new best for the day!"
                           : (solve.hinted ? "Day's best (hints) " : "Day's best ") +
                                 shortClockText(solve.result.best);
    if (colon == std::string::npos) return {line, best};
    return {line.substr(0, colon + 1), line.substr(colon + 2), best};
}

// Nothing when the room's time was not kept (the screen shown without a solve).
TimeLines renderTimeLines() {
    const SolveRecord& solve = gameContext.lastSolve;
    if (solve.room != gameContext.roomNumber || solve.room == 0) return {};
    std::vector<std::string> texts;
    if (dailyInPlay()) {
        texts = dailyLines(solve);
    } else {
        texts.push_back("Time " + clockText(solve.seconds) + (solve.hinted ? " (hints)" : ""));
        texts.push_back((solve.hinted ? "Best with hints " : "Best ") +
                        clockText(solve.result.best));
    }
    if (solve.result.newBest && !dailyInPlay()) texts.back() = "New best! " + texts.back();
    TimeLines rendered;
    for (size_t i = 0; i < texts.size(); ++i) {
        bool last = i + 1 == texts.size();
        rendered.lines.push_back(renderTextLine(
            texts[i].c_str(), last && solve.result.newBest ? newBestColour : colorWhite));
    }
    return rendered;
}

void drawTimeLines(const TimeLines& rendered) {
    if (rendered.lines.empty()) return;
    int width = 0, height = 2 * platePadding;
    for (SDL_Surface* line : rendered.lines) {
        if (!line) return;
        width = std::max(width, line->w + 2 * platePadding);
        height += line->h;
    }
    SDL_Surface* back = gameContext.backSurface;
    SDL_Rect border = {Sint16(back->w / 2 - width / 2 - 1), Sint16(plateTop - 1), Uint16(width + 2),
                       Uint16(height + 2)};
    SDL_FillRect(back, &border, SDL_MapRGB(back->format, 240, 176, 48));
    SDL_Rect plate = {Sint16(border.x + 1), Sint16(plateTop), Uint16(width), Uint16(height)};
    SDL_FillRect(back, &plate, SDL_MapRGB(back->format, 24, 40, 104));
    int y = plateTop + platePadding;
    for (SDL_Surface* line : rendered.lines) {
        blitImage(line, nullptr, back->w / 2 - line->w / 2, y);
        y += line->h;
    }
}

// Both ways out silence the room: the game tune and the last effects on channels 0 and 1.
void leaveStageClear(GameState next) {
    stopSounds();
    stopMusic();
    gameContext.gameState = next;
}

// A pack's room goes back to the pack's room select, on the next room or the same one.
void leaveToPackSelect(bool nextRoom) {
    leaveStageClear(StageSelect);
    if (nextRoom) gameContext.packCursor = nextPackLabel();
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

// Today's room: both ways out lead back to the title and the 36 rooms.
void leaveDailyRoom() {
    leaveStageClear(Title);
    closeDailyRoom();
}

const ButtonRow<ClearedRoom> dailyStageClearButtons[] = {
    {{"Go on", chooseButtons, {ButtonY}}, [](ClearedRoom&, int) { leaveDailyRoom(); }},
    {{"Show the board", {ButtonB, ButtonL}, {ButtonR, ButtonX}},
     [](ClearedRoom& room, int) { room.frameShown = !room.frameShown; }},
    {{"Back to the title", {ButtonSelect}, {}}, [](ClearedRoom&, int) { leaveDailyRoom(); }},
    volumeRow<ClearedRoom>(),
};

// A pack's room: both ways out lead to the pack's room select, Go on with the next room.
const ButtonRow<ClearedRoom> packStageClearButtons[] = {
    {{"Go on", chooseButtons, {ButtonY}}, [](ClearedRoom&, int) { leaveToPackSelect(true); }},
    {{"Show the board", {ButtonB, ButtonL}, {ButtonR, ButtonX}},
     [](ClearedRoom& room, int) { room.frameShown = !room.frameShown; }},
    {{"Back to the room select", {ButtonSelect}, {}},
     [](ClearedRoom&, int) { leaveToPackSelect(false); }},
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
    if (dailyInPlay()) return wordsOf(dailyStageClearButtons);
    return packInPlay() ? wordsOf(packStageClearButtons) : wordsOf(stageClearButtons);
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
        if (dailyInPlay())
            pumpTable(dailyStageClearButtons, stageClearPointer, room);
        else if (packInPlay())
            pumpTable(packStageClearButtons, stageClearPointer, room);
        else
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
    for (SDL_Surface* line : timeLines.lines)
        freeImage(line);
}
