// Desktop key map and gamepad layout for the console's buttons.
#include "platform/KeyMap.h"

const KeyBinding keyBindings[] = {
    {SDLK_UP, noButton, 0, -1, "Up"},
    {SDLK_DOWN, noButton, 0, 1, "Down"},
    {SDLK_LEFT, noButton, -1, 0, "Left"},
    {SDLK_RIGHT, noButton, 1, 0, "Right"},
    {SDLK_KP8, noButton, 0, -1, "Keypad 8"},
    {SDLK_KP2, noButton, 0, 1, "Keypad 2"},
    {SDLK_KP4, noButton, -1, 0, "Keypad 4"},
    {SDLK_KP6, noButton, 1, 0, "Keypad 6"},
    {SDLK_KP7, noButton, -1, -1, "Keypad 7"},
    {SDLK_KP9, noButton, 1, -1, "Keypad 9"},
    {SDLK_KP1, noButton, -1, 1, "Keypad 1"},
    {SDLK_KP3, noButton, 1, 1, "Keypad 3"},
    {SDLK_RETURN, ButtonStart, 0, 0, "Enter"},
    {SDLK_KP_ENTER, ButtonStart, 0, 0, "Keypad Enter"},
    {SDLK_ESCAPE, ButtonSelect, 0, 0, "Esc"},
    {SDLK_BACKSPACE, ButtonSelect, 0, 0, "Backspace"},
    {SDLK_q, ButtonL, 0, 0, "Q"},
    {SDLK_w, ButtonR, 0, 0, "W"},
    {SDLK_z, ButtonA, 0, 0, "Z"},
    {SDLK_x, ButtonB, 0, 0, "X"},
    {SDLK_a, ButtonX, 0, 0, "A"},
    {SDLK_s, ButtonY, 0, 0, "S"},
    {SDLK_PLUS, ButtonVolumeUp, 0, 0, "+"},
    {SDLK_EQUALS, ButtonVolumeUp, 0, 0, "= (+)"},
    {SDLK_KP_PLUS, ButtonVolumeUp, 0, 0, "Keypad +"},
    {SDLK_MINUS, ButtonVolumeDown, 0, 0, "-"},
    {SDLK_KP_MINUS, ButtonVolumeDown, 0, 0, "Keypad -"},
    {SDLK_SPACE, ButtonStickClick, 0, 0, "Space"},
};
const int keyBindingCount = sizeof(keyBindings) / sizeof(keyBindings[0]);

const KeyBinding* findKeyBinding(SDLKey key) {
    for (const KeyBinding& binding : keyBindings)
        if (binding.key == key) return &binding;
    return nullptr;
}

const char* keysForButton(int button) {
    static char text[128];
    text[0] = '\0';
    for (const KeyBinding& binding : keyBindings) {
        bool matches = binding.button == button || (binding.button == noButton &&
                                                    stickButton(binding.dx, binding.dy) == button);
        if (!matches) continue;
        if (text[0]) SDL_strlcat(text, ", ", sizeof text);
        SDL_strlcat(text, binding.label, sizeof text);
    }
    return text;
}

int stickButton(int dx, int dy) {
    // Indexed [dy + 1][dx + 1]: the console numbers its directions counter-clockwise from up
    // (0 up, 1 up-left, 2 left, ... 7 up-right).
    static const int directions[3][3] = {
        {ButtonUpLeft, ButtonUp, ButtonUpRight},
        {ButtonLeft, noButton, ButtonRight},
        {ButtonDownLeft, ButtonDown, ButtonDownRight},
    };
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return noButton;
    return directions[dy + 1][dx + 1];
}

int controllerButtonToPad(int controllerButton) {
    switch (controllerButton) {
    case ControllerA:
        return ButtonA;
    case ControllerB:
        return ButtonB;
    case ControllerX:
        return ButtonX;
    case ControllerY:
        return ButtonY;
    case ControllerBack:
        return ButtonSelect;
    case ControllerStart:
        return ButtonStart;
    case ControllerLeftStick:
        return ButtonStickClick;
    case ControllerLeftShoulder:
        return ButtonL;
    case ControllerRightShoulder:
        return ButtonR;
    default:
        return noButton;
    }
}

bool controllerDpad(int controllerButton, int& dx, int& dy) {
    dx = dy = 0;
    switch (controllerButton) {
    case ControllerDpadUp:
        dy = -1;
        return true;
    case ControllerDpadDown:
        dy = 1;
        return true;
    case ControllerDpadLeft:
        dx = -1;
        return true;
    case ControllerDpadRight:
        dx = 1;
        return true;
    default:
        return false;
    }
}
