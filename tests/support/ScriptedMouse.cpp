// Scripted mouse events pushed into SDL's queue frame by frame.
#include "support/ScriptedMouse.h"

#include <algorithm>

namespace {
// Coordinates are narrowed to SDL's unsigned 16-bit fields, so a negative x or y would wrap to a
// large value.
SDL_Event buttonEvent(bool down, int x, int y, Uint8 button) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = Uint16(x);
    event.button.y = Uint16(y);
    return event;
}
} // namespace

ScriptedMouse::ScriptedMouse() {
    move(0, 0, 0);
}

// Keeps the list sorted by frame, whatever order the script is written in, as pushDue stops at the
// first event not yet due. Finish the script before playing it: inserting ahead of `next` would
// shift an event already pushed back into its path.
ScriptedMouse& ScriptedMouse::add(int frame, const SDL_Event& event, int shift) {
    Scripted scripted{frame, event, shift};
    // The upper bound places a new event after those of the same frame: with frames 0, 3, 3, 5,
    // another 3 goes in at index 3. click and wheel need this to keep press before release.
    auto at = std::upper_bound(events.begin(), events.end(), frame,
                               [](int f, const Scripted& s) { return f < s.frame; });
    events.insert(at, scripted);
    last = std::max(last, frame);
    return *this;
}

ScriptedMouse& ScriptedMouse::move(int frame, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = Uint16(x);
    event.motion.y = Uint16(y);
    return add(frame, event);
}

ScriptedMouse& ScriptedMouse::press(int frame, int x, int y, Uint8 button) {
    return add(frame, buttonEvent(true, x, y, button));
}

ScriptedMouse& ScriptedMouse::release(int frame, int x, int y, Uint8 button) {
    return add(frame, buttonEvent(false, x, y, button));
}

ScriptedMouse& ScriptedMouse::click(int frame, int x, int y, Uint8 button) {
    press(frame, x, y, button);
    return release(frame, x, y, button);
}

ScriptedMouse& ScriptedMouse::drag(int frame, int fromX, int fromY, int toX, int toY, int steps) {
    press(frame, fromX, fromY);
    // Multiplying before dividing keeps the path even: 0 to 10 in 4 steps gives 2, 5, 7, 10, and
    // the release follows on frame + 5.
    for (int step = 1; step <= steps; ++step)
        move(frame + step, fromX + (toX - fromX) * step / steps,
             fromY + (toY - fromY) * step / steps);
    return release(frame + steps + 1, toX, toY);
}

ScriptedMouse& ScriptedMouse::wheel(int frame, int x, int y, bool up) {
    Uint8 button = up ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    add(frame, buttonEvent(true, x, y, button));
    return add(frame, buttonEvent(false, x, y, button));
}

ScriptedMouse& ScriptedMouse::shift(int frame, bool held) {
    // Only fills the slot: pushDue sets the modifier state for such an entry and never queues its
    // event.
    SDL_Event none{};
    return add(frame, none, held ? 1 : 0);
}

void ScriptedMouse::pushDue(int frame) {
    while (next < events.size() && events[next].frame <= frame) {
        Scripted& scripted = events[next++];
        if (scripted.shift >= 0)
            SDL_SetModState(scripted.shift ? KMOD_LSHIFT : KMOD_NONE);
        else
            SDL_PushEvent(&scripted.event);
    }
}

std::function<void(int)> ScriptedMouse::observer(std::function<void(int)> look) {
    pushDue(0);
    // Frame 0's events are queued above, before any frame is seen; each call then queues those of
    // the following frame. The function holds `this`, so the script must outlive it.
    return [this, look](int frame) {
        pushDue(frame + 1);
        if (look) look(frame);
    };
}
