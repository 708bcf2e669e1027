// Draws the room's undo button: a framed word in the corner below the marks.
#include "puzzle/UndoButton.h"

#include <SDL/SDL.h>

#include "app/GameContext.h"
#include "app/ScreenOps.h"

// Paints two filled rectangles and then the word into the back surface, each over the last, at the
// place undoButtonArea gives.
void drawUndoButton() {
    SDL_Surface* back = gameContext.backSurface;
    const PointerArea& area = undoButtonArea;
    SDL_Rect edge = {Sint16(area.x), Sint16(area.y), Uint16(area.cellWidth),
                     Uint16(area.cellHeight)};
    SDL_FillRect(back, &edge, SDL_MapRGB(back->format, 0xf7, 0xe2, 0x6b));
    // One pixel in on each side, 34 x 12 at (2, 226), leaving the first fill visible as the frame.
    SDL_Rect inside = {Sint16(area.x + 1), Sint16(area.y + 1), Uint16(area.cellWidth - 2),
                       Uint16(area.cellHeight - 2)};
    SDL_FillRect(back, &inside, SDL_MapRGB(back->format, 0x1d, 0x1b, 0x2e));
    drawTextLine("Undo", area.x + 4, area.y, SDL_Color{0xff, 0xff, 0xff, 0});
}
