// The overlay loop: the game's clock stopped, the devices read for the closing key, the
// panel drawn over a dimmed copy of the frozen screen and presented frame by frame.
#include "desktop/overlays/Overlays.h"

#include "app/GameContext.h"
#include "app/ScreenOps.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/overlays/HelpTexts.h"
#include "platform/Clock.h"
#include "platform/Frame.h"
#include "platform/PresentedFrame.h"
#include "platform/Window.h"

namespace {
int screenUnder = Title;
bool showing = false;
bool firstRunHelp = false;
// The frame count when the screen under first pumped its buttons (-1 before): the first-run
// help waits until the screen has shown a frame, so that the panel dims the room, not the
// walk that came before it.
int framesAtScreenStart = -1;
void (*firstRunHelpShown)() = nullptr;

const SDL_Color panelInk = {0x1d, 0x1b, 0x2e, 0};     // the palette's ink
const SDL_Color panelEdge = {0xb3, 0x9d, 0xdb, 0};    // lavender
const SDL_Color titleColour = {0xf7, 0xe2, 0x6b, 0};  // yellow
const SDL_Color actionColour = {0xdf, 0xe6, 0xee, 0}; // mist
const SDL_Color controlColour = {0xff, 0xff, 0xff, 0};
const SDL_Color footerColour = {0xa3, 0xad, 0xc2, 0}; // grey

constexpr int lineHeight = 15;
constexpr int controlsX = 140;

Uint32 mapped(SDL_Surface* surface, SDL_Color colour) {
    return SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
}

// The frozen picture at about two fifths of its brightness.
SDL_Surface* dimmedCopy(SDL_Surface* picture) {
    SDL_Surface* copy = SDL_ConvertSurface(picture, picture->format, SDL_SWSURFACE);
    if (!copy) return nullptr;
    const SDL_PixelFormat* format = picture->format;
    SDL_Surface* shade =
        SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, format->BitsPerPixel,
                             format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (shade) {
        // A new surface is black already.
        SDL_SetAlpha(shade, SDL_SRCALPHA, 150);
        SDL_BlitSurface(shade, nullptr, copy, nullptr);
        SDL_FreeSurface(shade);
    }
    return copy;
}

void drawBox(SDL_Surface* target, int x, int y, int w, int h) {
    SDL_Rect edge = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(target, &edge, mapped(target, panelEdge));
    SDL_Rect inside = {Sint16(x + 1), Sint16(y + 1), Uint16(w - 2), Uint16(h - 2)};
    SDL_FillRect(target, &inside, mapped(target, panelInk));
}

void drawLine(SDL_Surface* target, const std::string& text, int x, int y, SDL_Color colour) {
    drawText(target, gameContext.font, text.c_str(), int32_t(text.size()), int16_t(x), int16_t(y),
             0, colour);
}

void drawCentred(SDL_Surface* target, const std::string& text, int y, SDL_Color colour) {
    int width = 0, height = 0;
    if (gameContext.font) TTF_SizeText(gameContext.font, text.c_str(), &width, &height);
    drawLine(target, text, (target->w - width) / 2, y, colour);
}

// The room's bests, on the screens of a room.
void addRoomBest(HelpPage& page) {
    if ((screenUnder != Game && screenUnder != StageClear) || gameContext.roomNumber < 1) return;
    BestTimes times = loadBestTimes(playerDataFile("besttimes.txt"));
    const RoomBest& best = times.rooms[gameContext.roomNumber];
    std::string text = best.hintFree ? clockText(*best.hintFree) : "none yet";
    if (best.hinted) text += " (" + clockText(*best.hinted) + " hinted)";
    page.lines.push_back({"Best time", text});
}

void drawHelp(SDL_Surface* target, const HelpPage& page) {
    int height = lineHeight * int(page.lines.size() + 3) + 10;
    int top = (target->h - height) / 2;
    drawBox(target, 8, top, target->w - 16, height);
    drawCentred(target, page.title, top + 5, titleColour);
    int y = top + 5 + lineHeight + lineHeight / 2;
    for (const HelpLine& line : page.lines) {
        drawLine(target, line.action, 16, y, actionColour);
        drawLine(target, line.controls, controlsX, y, controlColour);
        y += lineHeight;
    }
    drawCentred(target, page.footer, y + lineHeight / 2 - 2, footerColour);
}

void drawPaused(SDL_Surface* target) {
    int height = lineHeight * 2 + 12;
    int top = (target->h - height) / 2;
    drawBox(target, 90, top, target->w - 180, height);
    drawCentred(target, "Paused", top + 5, titleColour);
    drawCentred(target, "Any key goes on", top + 5 + lineHeight, footerColour);
}

// The overlay's picture onto the display, as presentFrame shows the back surface.
void presentOverlay(SDL_Surface* picture) {
    SDL_Surface* screen = gameContext.screen;
    if (screen) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect place = {Sint16(gameContext.screenOffsetX), Sint16(gameContext.screenOffsetY), 0,
                          0};
        SDL_BlitSurface(picture, nullptr, screen, &place);
        flipDisplay(screen);
    }
    overlayFrameDone();
}

bool closes(OverlayRequest kind, const OverlayInput& input) {
    if (quitRequested() || gameContext.gameState == Quit) return true;
    if (kind == OverlayRequest::Help) return input.helpKey || input.escape || input.backButton;
    return input.focusBack || input.anyPress || input.helpKey;
}

// The panel over the dimmed picture, drawn again only when what it shows changes.
struct OverlayPicture {
    SDL_Surface* dimmed = nullptr;
    SDL_Surface* shown = nullptr;
    int drawnFor = -1; // the device the help named (0 keyboard, 1 gamepad)

    void draw(OverlayRequest kind) {
        int device = gamepadInputLast() ? 1 : 0;
        if (device == drawnFor) return;
        drawnFor = device;
        SDL_BlitSurface(dimmed, nullptr, shown, nullptr);
        if (kind == OverlayRequest::Pause) {
            drawPaused(shown);
            return;
        }
        HelpPage page = helpPage(screenUnder, device == 1);
        addRoomBest(page);
        drawHelp(shown, page);
    }
};

} // namespace

bool overlayShowing() {
    return showing;
}

void setScreenUnderOverlays(int screen) {
    screenUnder = screen;
    framesAtScreenStart = -1;
}

void setFirstRunHelp(bool due, void (*shown)()) {
    firstRunHelp = due;
    firstRunHelpShown = shown;
}
bool firstRunHelpDue() {
    return firstRunHelp;
}

void runOverlay(OverlayRequest kind) {
    SDL_Surface* back = gameContext.backSurface;
    if (kind == OverlayRequest::None || !back) return;
    OverlayPicture picture;
    picture.dimmed = dimmedCopy(back);
    picture.shown = SDL_ConvertSurface(back, back->format, SDL_SWSURFACE);
    if (!picture.dimmed || !picture.shown) return;
    stopGameClock();
    beginOverlay();
    showing = true;
    if (kind == OverlayRequest::Pause) pauseAudio(true);
    for (;;) {
        OverlayInput input = pollOverlayInput();
        if (closes(kind, input)) break;
        picture.draw(kind);
        presentOverlay(picture.shown);
    }
    showing = false;
    if (kind == OverlayRequest::Pause) pauseAudio(false);
    endOverlay();
    restartGameClock();
    forgetPresentedFrame();
    SDL_FreeSurface(picture.dimmed);
    SDL_FreeSurface(picture.shown);
}

void runPendingOverlays() {
    if (framesAtScreenStart < 0) framesAtScreenStart = presentedFrames();
    bool screenShown = presentedFrames() != framesAtScreenStart;
    if (firstRunHelp && screenUnder == Game && screenShown) {
        firstRunHelp = false;
        if (firstRunHelpShown) firstRunHelpShown();
        runOverlay(OverlayRequest::Help);
    }
    runOverlay(takeOverlayRequest());
}
