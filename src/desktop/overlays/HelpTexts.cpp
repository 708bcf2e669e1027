// The controls help of every screen, read from the screens' own button tables.
#include "desktop/overlays/HelpTexts.h"

#include <algorithm>
#include <initializer_list>

#include "app/ScreenButtons.h"
#include "platform/Buttons.h"
#include "platform/KeyMap.h"

namespace {
// The main control of a button: the first the live map lists for it (undo is no button of
// the map: Ctrl+Z and U are its keys).
std::string firstControl(int button, bool gamepad) {
    if (button == ButtonUndo) return gamepad ? "" : "Ctrl+Z, U";
    std::vector<std::string> names = gamepad ? padControlNamesFor(button) : keyNamesFor(button);
    return names.empty() ? "" : names.front();
}

// Directions named together: "Arrow keys" and "D-pad" for the usual ones, else each one's
// first control ("I/K/J/L").
std::string directions(std::initializer_list<int> buttons, bool gamepad) {
    static const char* const arrowNames[] = {"Up", "Down", "Left", "Right"};
    static const char* const dpadNames[] = {"D-pad up", "D-pad down", "D-pad left", "D-pad right"};
    std::string names;
    bool usual = true;
    int index = 0;
    for (int button : buttons) {
        std::string name = firstControl(button, gamepad);
        usual = usual && name == (gamepad ? dpadNames : arrowNames)[index++];
        names += (names.empty() ? "" : "/") + (name.empty() ? "-" : name);
    }
    if (usual) return gamepad ? "D-pad, left stick" : "Arrow keys";
    return names;
}

bool allDirections(std::initializer_list<int> buttons) {
    return std::all_of(buttons.begin(), buttons.end(),
                       [](int button) { return button >= ButtonUp && button <= ButtonUpRight; });
}

// The controls the help names for a row: the stick as one group, the volume as a pair, the
// other buttons each by its main control, each control once.
std::string controlsFor(const ButtonWords& row, bool gamepad) {
    std::string names;
    if (row.named.size() > 0 && allDirections(row.named))
        names = directions(row.named, gamepad);
    else if (row.named.size() == 2 && *row.named.begin() == ButtonVolumeUp)
        names =
            firstControl(ButtonVolumeUp, gamepad) + " / " + firstControl(ButtonVolumeDown, gamepad);
    else
        for (int button : row.named) {
            std::string name = firstControl(button, gamepad);
            if (name.empty() || names.find(name) != std::string::npos) continue;
            names += (names.empty() ? "" : ", ") + name;
        }
    if (row.held && !names.empty()) names = "hold " + names + ", tap a way";
    if (names.empty()) return "(none)";
    return names;
}
// What closes the help: the help key itself and the console's Select, B and Start, so that a
// pad with no keyboard and no Guide button can close it too ("F1, Esc, X or Enter").
std::string closingControls(bool gamepad) {
    std::vector<std::string> names = {gamepad ? padControlDisplayName(ControllerGuide) : "F1"};
    for (int button : {ButtonSelect, ButtonB, ButtonStart}) {
        std::string name = firstControl(button, gamepad);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string text = names.front();
    for (size_t i = 1; i < names.size(); ++i)
        text += (i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}
} // namespace

// The pointer's ways of doing a row's action, after its buttons: "X, right click, wheel".
std::string withPointer(const ButtonWords& row, const std::vector<PointerWords>& pointer,
                        std::string controls) {
    for (const PointerWords& words : pointer) {
        const PointerSays& says = words.says;
        if (!*says.pointer || says.actsAs == noButton || !rowLists(row, says.actsAs)) continue;
        controls = controls == "(none)" ? says.pointer : controls + ", " + says.pointer;
    }
    return controls;
}

HelpPage helpPage(int screen, bool gamepad) {
    HelpPage page;
    if (const ScreenButtons* buttons = screenButtonsOf(screen)) {
        page.title = std::string("Controls: ") + buttons->name;
        // The pointer's words go on the keyboard's page: a gamepad's is about the pad.
        const std::vector<PointerWords> none, &pointer = gamepad ? none : buttons->pointer;
        for (const ButtonWords& row : buttons->rows)
            page.lines.push_back({row.does, withPointer(row, pointer, controlsFor(row, gamepad))});
        for (const PointerWords& words : pointer)
            if (words.says.actsAs == noButton)
                page.lines.push_back({words.says.does, words.says.pointer});
    }
    page.footer = closingControls(gamepad) + ": back to the game";
    return page;
}
