// The overlay loop: the game's clock stopped, the devices read for the closing key, the
// panel drawn over a dimmed copy of the frozen screen and presented frame by frame.
#include "desktop/overlays/Overlays.h"

#include "app/GameContext.h"
#include "app/GameStart.h"
#include "app/RoomInPlay.h"
#include "app/ScreenOps.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/overlays/HelpTexts.h"
#include "platform/Clock.h"
#include "platform/Frame.h"
#include "platform/PresentedFrame.h"
#include "platform/Window.h"
#include "platform/input/Pad.h"

enum class OverlayRequest { None, Help, Pause };

namespace {
int screenUnder = Title;
OverlayRequest asked = OverlayRequest::None;
// Focus loss pauses once the window is known to have had the focus (or a key): a window
// system that reports nothing, or a loss at start, never pauses the game.
bool pauseOnFocusLoss = true;
bool focusSeen = false;
// What the screen under an open overlay held when it opened.
bool heldAtOverlay[padButtonCount] = {};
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
    BestTimes times = loadBestTimes(roomTimesFile());
    const RoomBest& best = times.rooms[roomTimesRoom()];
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

// Focus and keys tell whether the window has had the focus.
void noteFocus(const InputEvent& event) {
    if (event.kind == InputKind::FocusGained ||
        (event.kind == InputKind::Key && event.device == InputDevice::Keyboard))
        focusSeen = true;
}

bool pressOf(const InputEvent& event, int button) {
    return event.kind == InputKind::ButtonDown && event.button == button;
}

// The help closes on the help button, Esc, a click, and the console's B, Select and Start (a
// handheld has no F1, Esc or Guide); the pause panel on any press, or the focus coming back.
bool closes(OverlayRequest kind, const InputEvent& event) {
    if (pressOf(event, ButtonHelp)) return true;
    // A click (or a tap in the browser) closes either panel.
    if (event.kind == InputKind::Pointer && event.pointer.action == PointerAction::Press)
        return true;
    if (kind == OverlayRequest::Help)
        return pressOf(event, ButtonB) || pressOf(event, ButtonSelect) ||
               pressOf(event, ButtonStart) ||
               (event.kind == InputKind::Key && event.down && event.key == SDLK_ESCAPE);
    return event.kind == InputKind::FocusGained || (event.kind == InputKind::Key && event.down);
}

// Reads every event waiting; true when one closes the overlay or the game is to quit.
bool closingInput(OverlayRequest kind) {
    bool close = false;
    InputEvent event;
    while (nextInput(event)) {
        noteFocus(event);
        if (event.kind == InputKind::Quit) quitGame();
        close = closes(kind, event) || close;
    }
    return close || gameQuitAsked() || gameContext.gameState == Quit;
}

// The screen's buttons as the overlay opens and closes: a button pressed over it reaches no
// screen until it is let go, and one let go over it is released when it closes.
void beginOverlay() {
    for (int b = 0; b < padButtonCount; ++b)
        heldAtOverlay[b] = padButtonDown(b);
}

void endOverlay() {
    clearInput();
    padFrameEnd();
    for (int b = 0; b < padButtonCount; ++b) {
        if (padButtonDown(b) && !heldAtOverlay[b]) padIgnoreUntilReleased(b);
        if (!padButtonDown(b) && heldAtOverlay[b]) pushInput(buttonEvent(b, false));
    }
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
    while (!closingInput(kind)) {
        picture.draw(kind);
        presentFrame(picture.shown);
    }
    showing = false;
    if (kind == OverlayRequest::Pause) pauseAudio(false);
    endOverlay();
    restartGameClock();
    forgetPresentedFrame();
    SDL_FreeSurface(picture.dimmed);
    SDL_FreeSurface(picture.shown);
}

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

bool overlayResponder(const InputEvent& event) {
    noteFocus(event);
    switch (event.kind) {
    case InputKind::ButtonDown:
    case InputKind::ButtonUp:
        if (event.button != ButtonHelp) return false;
        if (event.kind == InputKind::ButtonDown) asked = OverlayRequest::Help;
        return true;
    case InputKind::FocusLost:
        if (focusSeen && pauseOnFocusLoss && asked == OverlayRequest::None)
            asked = OverlayRequest::Pause;
        return true;
    case InputKind::Key:
    case InputKind::FocusGained:
        return true;
    default:
        return false;
    }
}

bool overlayAsked() {
    return asked != OverlayRequest::None;
}

void setPauseOnFocusLoss(bool on) {
    pauseOnFocusLoss = on;
    focusSeen = false;
    asked = OverlayRequest::None;
}

void runPendingOverlays() {
    if (framesAtScreenStart < 0) framesAtScreenStart = presentedFrames();
    bool screenShown = presentedFrames() != framesAtScreenStart;
    if (firstRunHelp && screenUnder == Game && screenShown) {
        firstRunHelp = false;
        if (firstRunHelpShown) firstRunHelpShown();
        runOverlay(OverlayRequest::Help);
    }
    OverlayRequest request = asked;
    asked = OverlayRequest::None;
    runOverlay(request);
}
