// Intro splash: black, the SDL logo, the maker's logo and the title picture, wiped in turn.
#include "app/Screens.h"

#include <SDL/SDL.h>

#include "app/ButtonTable.h"
#include "app/GameContext.h"
#include "app/PointerTable.h"
#include "app/ScreenOps.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"

namespace {

// The two logos stay on show this long once their wipe is complete.
constexpr uint32_t logoHoldMs = 2000;

struct IntroPictures {
    SDL_Surface* black;
    SDL_Surface* sdlLogo;
    SDL_Surface* makerLogo;
    SDL_Surface* title;
    SDL_Surface* overlay; // the coming picture with a magenta hole the going one shows through
};

IntroPictures createPictures() {
    IntroPictures p;
    p.black = SDL_DisplayFormat(gameContext.screen);
    SDL_FillRect(p.black, nullptr, SDL_MapRGB(p.black->format, 0, 0, 0));
    p.sdlLogo = loadImage("./graphics/sdlpowered.png");
    p.makerLogo = loadImage("./graphics/harrowdane.png");
    p.title = loadImage("./graphics/title.png");
    p.overlay = SDL_DisplayFormat(gameContext.screen);
    SDL_SetColorKey(p.overlay, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                    SDL_MapRGB(p.overlay->format, 255, 0, 255));
    return p;
}

void freePictures(IntroPictures& p) {
    freeImage(p.black);
    freeImage(p.sdlLogo);
    freeImage(p.makerLogo);
    freeImage(p.title);
    freeImage(p.overlay);
}

void blitWhole(SDL_Surface* picture, SDL_Surface* destination) {
    if (!picture) return;
    SDL_Rect place = {0, 0, 0, 0};
    SDL_BlitSurface(picture, nullptr, destination, &place);
}

// One wipe frame: the coming picture covers all but a w x h hole centred on (160, 120).
void drawWipe(SDL_Surface* going, SDL_Surface* coming, SDL_Surface* overlay, int w, int h) {
    SDL_Rect hole = {static_cast<Sint16>(160 - w / 2), static_cast<Sint16>(120 - h / 2),
                     static_cast<Uint16>(w), static_cast<Uint16>(h)};
    if (going && coming) {
        // Both pictures there: the coming one whole, the going one in the hole, which shows
        // what the keyed overlay below shows at a fraction of its cost (no pixel of either
        // picture is the key colour).
        blitWhole(coming, gameContext.backSurface);
        SDL_Rect place = hole;
        SDL_BlitSurface(going, &hole, gameContext.backSurface, &place);
        presentFrame();
        return;
    }
    blitWhole(going, gameContext.backSurface);
    blitWhole(coming, overlay);
    SDL_FillRect(overlay, &hole, SDL_MapRGB(overlay->format, 255, 0, 255));
    blitWhole(overlay, gameContext.backSurface);
    presentFrame();
}

// Any button leaves, the volume buttons too (the table leaves them to no pump): Select quits,
// the others go to the title.
const ButtonRow<NoScreenState> introButtons[] = {
    {{"Go on", chooseButtons, {AnyOtherButton}}, [](NoScreenState&, int) { goToTitle(); }},
    {{"Quit the game", {ButtonSelect}, {}},
     [](NoScreenState&, int) { gameContext.gameState = Quit; }},
};

// A click anywhere goes on too.
const PointerRow<NoScreenState> introPointer[] = {
    {PointerUse::Click, wholePicture, {"click", ButtonA}},
};

void takeButtons() {
    NoScreenState screen;
    pumpTable(introButtons, introPointer, screen);
}

} // namespace

std::vector<PointerWords> introPointerWords() {
    return pointerWordsOf(introPointer);
}

std::vector<ButtonWords> introButtonWords() {
    return wordsOf(introButtons);
}

void runIntroScreen() {
    IntroPictures p = createPictures();
    dropOnePendingEvent();
    SDL_Surface* going[3] = {p.black, p.sdlLogo, p.makerLogo};
    SDL_Surface* coming[3] = {p.sdlLogo, p.makerLogo, p.title};
    int w = 320, h = 240, phase = 1;
    while (gameContext.gameState == Intro) {
        takeButtons();
        drawWipe(going[phase - 1], coming[phase - 1], p.overlay, w, h);
        if (h > 0) {
            w -= 20;
            h -= 15;
            continue;
        }
        phase += 1;
        if (phase == 4) {
            gameContext.gameState = Title;
        } else {
            platformDelay(logoHoldMs);
            w = 320;
            h = 120; // the next wipe starts as a band across the middle
        }
    }
    freePictures(p);
    dropOnePendingEvent();
}
