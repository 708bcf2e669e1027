// The mouse: motion, buttons and the wheel into the input queue, on the game's picture, and
// the page's finger beside it.
#include <SDL/SDL.h>

#include <initializer_list>

#include "platform/Clock.h"
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Pointer.h"

namespace {
// The system pointer hides once the mouse has been still this long.
constexpr uint32_t pointerHideMs = 2000;

struct MouseState {
    int originX = 0, originY = 0, width = 320, height = 240;
    bool drawnByScreen = false;
    bool shown = false;
    bool seen = false; // a first motion only says where the pointer is (the window opened
                       // under it): it moves nothing
    bool used = false;
    uint32_t movedAt = 0;
    int x = 0, y = 0;
};
MouseState mouse;

int clamped(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

// The SDL 1.2 layer gives places on the display surface, through the window's scale and a
// fullscreen picture's borders; the picture may lie anywhere on that surface.
void placeOnPicture(int displayX, int displayY, PointerEvent& pointer) {
    pointer.x = mouse.x = clamped(displayX - mouse.originX, 0, mouse.width - 1);
    pointer.y = mouse.y = clamped(displayY - mouse.originY, 0, mouse.height - 1);
}

// The system pointer hides as a see-through pointer, never by SDL_ShowCursor: the SDL 1.2
// layer grabs a fullscreen window's input, and a grabbed window with its pointer hidden gets
// only motions without places (SDL 1.2's relative mode), so no click would land where it is.
SDL_Cursor* clearCursor = nullptr;
SDL_Cursor* systemCursor = nullptr;

void showSystemPointer(bool show) {
    if (show == mouse.shown) return;
    mouse.shown = show;
    if (clearCursor)
        SDL_SetCursor(show ? systemCursor : clearCursor);
    else
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void noteMotion() {
    mouse.movedAt = platformTicks();
    showSystemPointer(!mouse.drawnByScreen);
}

PointerButton buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Left;
    if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
    return PointerButton::None;
}

void takeButton(const SDL_MouseButtonEvent& event, bool down) {
    PointerEvent pointer;
    placeOnPicture(event.x, event.y, pointer);
    pointer.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    if (event.button == SDL_BUTTON_WHEELUP || event.button == SDL_BUTTON_WHEELDOWN) {
        // SDL 1.2 reports a wheel step as a press and a release: the press is the step.
        if (!down) return;
        pointer.action = PointerAction::Wheel;
        pointer.wheel = event.button == SDL_BUTTON_WHEELUP ? 1 : -1;
    } else {
        pointer.button = buttonOf(event.button);
        if (pointer.button == PointerButton::None) return;
        pointer.action = down ? PointerAction::Press : PointerAction::Release;
    }
    mouse.seen = mouse.used = true;
    noteMotion();
    pushInput(pointerEvent(pointer));
}

void takeMotion(const SDL_MouseMotionEvent& event) {
    PointerEvent pointer;
    placeOnPicture(event.x, event.y, pointer);
    if (!mouse.seen) {
        mouse.seen = true;
        return;
    }
    mouse.used = true;
    noteMotion();
    pointer.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    pushInput(pointerEvent(pointer));
}
} // namespace

bool takeMouseEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        takeMotion(event.motion);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        takeButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    default:
        return false;
    }
}

namespace {
// The pointer the game shows: an arrow of its own, black with a white inside (the SDL 1.2
// layer's own default would be made on asking for it and never freed).
constexpr const char* arrowRows[16] = {
    "X               ", "XX              ", "X.X             ", "X..X            ",
    "X...X           ", "X....X          ", "X.....X         ", "X......X        ",
    "X.......X       ", "X........X      ", "X.....XXXXX     ", "X..X..X         ",
    "X.X X..X        ", "XX  X..X        ", "X    X..X       ", "     XXXX       ",
};

SDL_Cursor* arrowCursor() {
    Uint8 data[32] = {}, mask[32] = {};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Uint8 bit = Uint8(0x80 >> (x % 8));
            char pixel = arrowRows[y][x];
            if (pixel == 'X') data[y * 2 + x / 8] |= bit;
            if (pixel != ' ') mask[y * 2 + x / 8] |= bit;
        }
    return SDL_CreateCursor(data, mask, 16, 16, 0, 0);
}
} // namespace

void hideSystemPointer() {
    if (!clearCursor) {
        static Uint8 none[8] = {};
        systemCursor = arrowCursor();
        clearCursor = SDL_CreateCursor(none, none, 8, 8, 0, 0);
        if (!systemCursor || !clearCursor) forgetSystemPointer();
    }
    mouse.shown = true;
    showSystemPointer(false);
    if (clearCursor) SDL_ShowCursor(SDL_ENABLE);
}

void forgetSystemPointer() {
    for (SDL_Cursor* cursor : {clearCursor, systemCursor})
        if (cursor) SDL_FreeCursor(cursor);
    clearCursor = systemCursor = nullptr;
    mouse.shown = false;
}

bool systemPointerShown() {
    return mouse.shown;
}

void setPointerPicture(int originX, int originY, int width, int height) {
    mouse.originX = originX;
    mouse.originY = originY;
    mouse.width = width;
    mouse.height = height;
}

void setPointerDrawnByScreen(bool drawn) {
    if (drawn == mouse.drawnByScreen) return;
    mouse.drawnByScreen = drawn;
    if (drawn) showSystemPointer(false);
}

void pointerFrameEnd() {
    if (mouse.shown && platformTicks() - mouse.movedAt >= pointerHideMs) showSystemPointer(false);
}

void takePagePointer(PointerEvent pointer) {
    placeOnPicture(pointer.x + mouse.originX, pointer.y + mouse.originY, pointer);
    mouse.seen = mouse.used = true;
    if (!pointer.finger) noteMotion();
    pushInput(pointerEvent(pointer));
}

bool pointerUsed() {
    return mouse.used;
}

void lastPointerPlace(int& x, int& y) {
    x = mouse.x;
    y = mouse.y;
}

void resetPointer() {
    bool shown = mouse.shown;
    mouse = MouseState{};
    mouse.shown = shown;
    showSystemPointer(false);
}
