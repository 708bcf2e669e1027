// Screens' button pump: pad events to button presses and releases, volume handled once.
#include "app/ButtonPump.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"
#include "desktop/overlays/Overlays.h"
#include "platform/Buttons.h"
#include "platform/Pad.h"

namespace {
bool takeVolumePress(VolumeButtons volume, const ButtonEvent& event) {
    if (volume != VolumeButtons::Volume || !event.down) return false;
    if (event.button == ButtonVolumeUp)
        volumeUp();
    else if (event.button == ButtonVolumeDown)
        volumeDown();
    else
        return false;
    return true;
}
} // namespace

void pumpButtons(VolumeButtons volume, const std::function<void(ButtonEvent)>& take, HintKey hint) {
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type != SDL_JOYBUTTONDOWN && event.type != SDL_JOYBUTTONUP) continue;
        ButtonEvent button{event.jbutton.button, event.type == SDL_JOYBUTTONDOWN};
        if (!takeVolumePress(volume, button)) take(button);
    }
    if (hint == HintKey::Taken)
        for (int presses = takeHintPresses(); presses > 0; --presses)
            take(ButtonEvent{ButtonHint, true});
    // The help or the pause panel asked for in this frame runs now, over the last picture.
    runPendingOverlays();
}

void dropOnePendingEvent() {
    pollEvent(nullptr);
}
