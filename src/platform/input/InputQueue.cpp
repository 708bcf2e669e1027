// The input queue, filled from the devices when it runs dry.
#include "platform/input/InputQueue.h"

#include <SDL/SDL.h>

#include <deque>

#include "platform/input/Devices.h"
#include "platform/input/QuitSignals.h"

namespace {
std::deque<InputEvent> waiting;
// The signal flag stays set once raised, so without this latch each read would queue another Quit.
bool quitSignalSent = false;

// One device event into the queue (none when it changes nothing); false when SDL has none.
bool readOneDeviceEvent() {
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return false;
    // The first taker to return true ends the chain.
    if (!takeGamepadEvent(event) && !takeKeyboardEvent(event) && !takeMouseEvent(event))
        takeWindowEvent(event);
    return true;
}

void readDevices(bool all) {
    if (quitSignalArrived() && !quitSignalSent) {
        quitSignalSent = true;
        InputEvent quit;
        quit.kind = InputKind::Quit;
        waiting.push_back(quit);
    }
    takeScriptedInput();
    // With all false, a quit or script press queued above stops this before SDL is polled; an
    // event that queues nothing, such as the mouse's first motion, lets it read on.
    while ((all || waiting.empty()) && readOneDeviceEvent()) {
    }
}
} // namespace

bool nextInput(InputEvent& event) {
    if (waiting.empty()) readDevices(false);
    if (waiting.empty()) return false;
    event = waiting.front();
    waiting.pop_front();
    return true;
}

void pushInput(const InputEvent& event) {
    waiting.push_back(event);
}

void clearInput() {
    waiting.clear();
}

void dropFirstPadEvent() {
    readDevices(true);
    for (auto at = waiting.begin(); at != waiting.end(); ++at)
        if ((at->kind == InputKind::ButtonDown || at->kind == InputKind::ButtonUp) &&
            at->button >= 0 && at->button < padButtonCount) {
            // Erasing invalidates the iterator, so the search must end here; a later release stays
            // queued.
            waiting.erase(at);
            return;
        }
}

// Latch and flag are cleared together: with the latch alone, an old signal would queue Quit again.
void resetInputQueue() {
    waiting.clear();
    quitSignalSent = false;
    clearQuitSignal();
}
