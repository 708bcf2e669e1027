// The controls help of every screen, from what each screen does with each button.
#include "desktop/overlays/HelpTexts.h"

#include <algorithm>
#include <initializer_list>

#include "app/GameContext.h"
#include "platform/Buttons.h"
#include "platform/KeyMap.h"

namespace {
// One action of a screen: its text and the buttons that do it, the main one first.
struct Action {
    const char* text;
    std::initializer_list<int> buttons;
};

// Stand-ins for the groups of directions, which the help names in one line.
constexpr int StickUpDown = -10;
constexpr int StickFour = -11;
constexpr int StickEight = -12;
constexpr int VolumeBoth = -13;

const Action anyButton = {"Go on", {ButtonA, ButtonStart}};
const Action volume = {"Volume", {VolumeBoth}};

struct Screen {
    int state;
    const char* name;
    std::initializer_list<Action> actions;
};

const Screen screens[] = {
    {Title,
     "title",
     {{"Move the hand", {StickUpDown}},
      {"Choose", {ButtonA, ButtonStart}},
      {"Quit the game", {ButtonSelect}},
      {"Move the picture", {ButtonL}},
      volume}},
    {Story,
     "story",
     {{"Next page", {ButtonA, ButtonY}},
      {"Skip the story", {ButtonB, ButtonX}},
      {"Back to the title", {ButtonSelect}},
      volume}},
    {Password,
     "password",
     {{"Move the hand", {StickFour}},
      {"Type the letter", {ButtonA, ButtonY}},
      {"Back to the title", {ButtonSelect, ButtonB}},
      volume}},
    {Options,
     "options",
     {{"Move the hand", {StickUpDown}},
      {"Change", {ButtonA, ButtonStart}},
      {"Back to the title", {ButtonSelect, ButtonB}},
      volume}},
    {Credits, "credits", {{"Back to the title", {ButtonA, ButtonStart}}, volume}},
    {Intro, "intro", {anyButton, {"Quit the game", {ButtonSelect}}}},
    {Game,
     "puzzle room",
     {{"Move", {StickEight}},
      {"Pick up, put down", {ButtonA, ButtonStickClick}},
      {"Turn", {ButtonB}},
      {"Mirror top-bottom", {ButtonX}},
      {"Mirror left-right", {ButtonY}},
      {"Hint", {ButtonHint, ButtonR}},
      {"Restart the room", {ButtonStart}},
      {"Leave the room", {ButtonSelect}},
      volume}},
    {StageClear,
     "room solved",
     {anyButton,
      {"Show the board", {ButtonB, ButtonL}},
      {"Back to the title", {ButtonSelect}},
      volume}},
    {NextStage,
     "the walk",
     {{"Enter the building", {ButtonA, ButtonStart}},
      {"Back to the title", {ButtonSelect}},
      volume}},
    {StageSelect,
     "room select",
     {{"Move the hand", {StickFour}},
      {"Play the room", {ButtonA, ButtonStart}},
      {"Back to the title", {ButtonSelect, ButtonB}},
      volume}},
};

// The main control of a button: the first the live map lists for it.
std::string firstControl(int button, bool gamepad) {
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

std::string controlsFor(const Action& action, bool gamepad) {
    std::string names;
    for (int button : action.buttons) {
        std::string name;
        if (button == StickUpDown)
            name = directions({ButtonUp, ButtonDown}, gamepad);
        else if (button == StickFour || button == StickEight)
            name = directions({ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, gamepad);
        else if (button == VolumeBoth)
            name = firstControl(ButtonVolumeUp, gamepad) + " / " +
                   firstControl(ButtonVolumeDown, gamepad);
        else
            name = firstControl(button, gamepad);
        if (name.empty() || names.find(name) != std::string::npos) continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    if (action.buttons.size() == 1 && *action.buttons.begin() == ButtonL && !names.empty())
        names = "hold " + names + ", tap a way";
    if (names.empty()) return "(none)";
    return names;
}
// What closes the help: the help key itself and the console's Select, B and Start, so that a
// pad with no keyboard and no Guide button can close it too ("F1, Esc, X or Enter").
std::string closingControls(bool gamepad) {
    std::vector<std::string> names = {gamepad ? "Guide" : "F1"};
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

HelpPage helpPage(int screen, bool gamepad) {
    HelpPage page;
    for (const Screen& entry : screens) {
        if (entry.state != screen) continue;
        page.title = std::string("Controls: ") + entry.name;
        for (const Action& action : entry.actions)
            page.lines.push_back({action.text, controlsFor(action, gamepad)});
    }
    page.footer = closingControls(gamepad) + ": back to the game";
    return page;
}
