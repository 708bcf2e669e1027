// Desktop key map and gamepad layout for the console's buttons: the default and the live one.
#include "platform/KeyMap.h"

#include <cctype>

namespace {
// Keeps a built-in table of bindings and a live copy of it, and every lookup reads the live one.
// Input goes from a key or gamepad control to its button, where the first match wins; the help
// goes the other way and collects every match as a name. Directions pass between buttons and stick
// pushes through a single table.
const ControlMap defaults = {
    {
        {SDLK_UP, ButtonUp},
        {SDLK_DOWN, ButtonDown},
        {SDLK_LEFT, ButtonLeft},
        {SDLK_RIGHT, ButtonRight},
        {SDLK_KP8, ButtonUp},
        {SDLK_KP2, ButtonDown},
        {SDLK_KP4, ButtonLeft},
        {SDLK_KP6, ButtonRight},
        {SDLK_KP7, ButtonUpLeft},
        {SDLK_KP9, ButtonUpRight},
        {SDLK_KP1, ButtonDownLeft},
        {SDLK_KP3, ButtonDownRight},
        {SDLK_RETURN, ButtonStart},
        {SDLK_KP_ENTER, ButtonStart},
        {SDLK_ESCAPE, ButtonSelect},
        {SDLK_BACKSPACE, ButtonSelect},
        {SDLK_q, ButtonL},
        {SDLK_w, ButtonR},
        {SDLK_z, ButtonA},
        {SDLK_x, ButtonB},
        {SDLK_a, ButtonX},
        {SDLK_s, ButtonY},
        {SDLK_PLUS, ButtonVolumeUp},
        {SDLK_EQUALS, ButtonVolumeUp},
        {SDLK_KP_PLUS, ButtonVolumeUp},
        {SDLK_MINUS, ButtonVolumeDown},
        {SDLK_KP_MINUS, ButtonVolumeDown},
        {SDLK_SPACE, ButtonStickClick},
        {SDLK_h, ButtonHint},
        {SDLK_c, ButtonContinue},
        {SDLK_d, ButtonDaily},
    },
    {
        {ControllerDpadUp, ButtonUp},
        {ControllerDpadDown, ButtonDown},
        {ControllerDpadLeft, ButtonLeft},
        {ControllerDpadRight, ButtonRight},
        {ControllerStart, ButtonStart},
        {ControllerBack, ButtonSelect},
        {ControllerLeftShoulder, ButtonL},
        {ControllerRightShoulder, ButtonR},
        {ControllerA, ButtonA},
        {ControllerB, ButtonB},
        {ControllerX, ButtonX},
        {ControllerY, ButtonY},
        {PadRightTrigger, ButtonVolumeUp},
        {PadLeftTrigger, ButtonVolumeDown},
        {ControllerLeftStick, ButtonStickClick},
    },
};
// Copied from the defaults at start-up, so it must stay below them in this file.
ControlMap live = defaults;

// Names of keys whose SDL name a player would not write that way on a key cap.
struct KeyName {
    SDLKey key;
    const char* name;
};
// Looked up before SDL's own names, so an entry here overrides them.
const KeyName keyNames[] = {
    {SDLK_RETURN, "Enter"},         {SDLK_KP_ENTER, "Keypad Enter"}, {SDLK_ESCAPE, "Esc"},
    {SDLK_EQUALS, "= (+)"},         {SDLK_KP_PLUS, "Keypad +"},      {SDLK_KP_MINUS, "Keypad -"},
    {SDLK_KP_MULTIPLY, "Keypad *"}, {SDLK_KP_DIVIDE, "Keypad /"},    {SDLK_KP_PERIOD, "Keypad ."},
    {SDLK_KP_EQUALS, "Keypad ="},   {SDLK_PAGEUP, "Page Up"},        {SDLK_PAGEDOWN, "Page Down"},
    {SDLK_SEMICOLON, ";"}, // the compatibility layer names it ");"
};

// Indexed by control number: the order must follow ControllerButton and then the two triggers,
// here and in the handheld list.
const char* const padNames[padControlCount] = {
    "South",      "East",       "West",        "North",         "Back",           "Guide",
    "Start",      "Left stick", "Right stick", "Left shoulder", "Right shoulder", "D-pad up",
    "D-pad down", "D-pad left", "D-pad right", "Left trigger",  "Right trigger",
};
// The same controls as Linux handhelds print them: A on the right and B at the bottom, X at the
// top and Y on the left, Select and Start, L1/R1 and L2/R2, the menu button where a desktop pad
// has its Guide.
const char* const handheldPadNames[padControlCount] = {
    "B",  "A",  "Y",        "X",          "Select",     "Menu",        "Start", "L3", "R3",
    "L1", "R1", "D-pad up", "D-pad down", "D-pad left", "D-pad right", "L2",    "R2",
};
bool handheldNames = false;

// The separator goes in only once there is text before it, so no names give an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace

const ControlMap& defaultControls() {
    return defaults;
}
const ControlMap& liveControls() {
    return live;
}
// Replaces the whole map, which ends the life of any binding pointer handed out by findKeyBinding.
void setLiveControls(const ControlMap& map) {
    live = map;
}

// Null for an unbound key. The pointer leads into the live map, so use it before the map is
// replaced.
const KeyBinding* findKeyBinding(SDLKey key) {
    for (const KeyBinding& binding : live.keys)
        if (binding.key == key) return &binding;
    return nullptr;
}

// The default map leaves ControllerGuide unbound, for example, so it gives noButton.
int padControlButton(int control) {
    for (const PadBinding& binding : live.pads)
        if (binding.control == control) return binding.button;
    return noButton;
}

// The pad's key handling acts on a press of these before it looks at the map, so a binding on one
// would never see the press.
bool isReservedKey(SDLKey key) {
    return key == SDLK_F1 || key == SDLK_F11;
}

int stickButton(int dx, int dy) {
    // Indexed [dy + 1][dx + 1]: the console numbers its directions counter-clockwise from up
    // (0 up, 1 up-left, 2 left, ... 7 up-right).
    static const int directions[3][3] = {
        {ButtonUpLeft, ButtonUp, ButtonUpRight},
        {ButtonLeft, noButton, ButtonRight},
        {ButtonDownLeft, ButtonDown, ButtonDownRight},
    };
    // Keeps the index inside the table; dx 1, dy -1 reads row 0, column 2, which is up-right.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return noButton;
    return directions[dy + 1][dx + 1];
}

// Inverts stickButton by trying all nine pushes; ButtonLeft stops the loops at dx -1, dy 0.
// Without the noButton test, noButton would match the centred stick and count as a direction.
bool stickPush(int button, int& dx, int& dy) {
    for (dy = -1; dy <= 1; ++dy)
        for (dx = -1; dx <= 1; ++dx)
            if (button != noButton && stickButton(dx, dy) == button) return true;
    // The finished loops leave both at 2, which is no push.
    dx = dy = 0;
    return false;
}

std::string keyDisplayName(SDLKey key) {
    for (const KeyName& known : keyNames)
        if (known.key == key) return known.name;
    // Relies on SDL numbering the keypad digits in a row: SDLK_KP8 gives "Keypad 8".
    if (key >= SDLK_KP0 && key <= SDLK_KP9) return "Keypad " + std::to_string(key - SDLK_KP0);
    std::string name = SDL_GetKeyName(key);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    if (!name.empty()) name[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string padControlDisplayName(int control) {
    // Checked first because both name lists are indexed directly.
    if (control < 0 || control >= padControlCount) return "";
    return handheldNames ? handheldPadNames[control] : padNames[control];
}

// Changes only names asked for afterwards; strings already returned stay as they were.
void useHandheldPadNames(bool on) {
    handheldNames = on;
}

// Empty when no key has the button.
std::vector<std::string> keyNamesFor(int button) {
    std::vector<std::string> names;
    for (const KeyBinding& binding : live.keys)
        if (binding.button == button) names.push_back(keyDisplayName(binding.key));
    return names;
}

std::vector<std::string> padControlNamesFor(int button) {
    std::vector<std::string> names;
    for (const PadBinding& binding : live.pads)
        if (binding.button == button) names.push_back(padControlDisplayName(binding.control));
    return names;
}

std::string keysForButton(int button) {
    return joined(keyNamesFor(button));
}

// With the default map, ButtonA gives "South", or "B" under the handheld names.
std::string padControlsForButton(int button) {
    return joined(padControlNamesFor(button));
}
