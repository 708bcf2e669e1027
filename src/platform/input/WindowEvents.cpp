// The window's own events: the input focus coming and going, and the window closed.
#include "platform/input/Devices.h"
#include "platform/input/InputQueue.h"

void takeWindowEvent(const SDL_Event& event) {
    InputEvent input;
    if (event.type == SDL_QUIT) {
        input.kind = InputKind::Quit;
    } else if (event.type == SDL_ACTIVEEVENT &&
               (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) {
        input.kind = event.active.gain ? InputKind::FocusGained : InputKind::FocusLost;
    } else {
        return;
    }
    pushInput(input);
}
