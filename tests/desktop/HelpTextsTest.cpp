// The controls help names the live map's controls for what each screen really does.
#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "desktop/files/ControlsFile.h"
#include "desktop/overlays/HelpTexts.h"
#include "platform/KeyMap.h"

namespace {
// Finds the first line whose action matches exactly. The fallback text differs from the "(none)"
// that a page shows for an action without a control, so a missing line and an unbound action fail
// with different messages.
std::string controlsOf(const HelpPage& page, const std::string& action) {
    for (const HelpLine& line : page.lines)
        if (line.action == action) return line.controls;
    return "(no such line)";
}

TEST(HelpTexts, ThePuzzleRoomNamesItsKeysAndGamepadButtons) {
    // The control map is shared by the whole process, so the test sets the defaults itself instead
    // of relying on what ran before it.
    setLiveControls(defaultControls());
    struct Case {
        const char* action;
        const char* keys;
        const char* gamepad;
    };
    // The keyboard column also lists mouse gestures and on-screen buttons, which the gamepad
    // column leaves out. Undo is the one action here with no gamepad button, and its line stays on
    // the page with "(none)".
    const Case cases[] = {
        {"Move", "Arrow keys, point", "D-pad, left stick"},
        {"Pick up, put down", "Z, Space, click, drag", "South, Left stick"},
        {"Turn", "X, right click, wheel", "East"},
        {"Mirror top-bottom", "A, Shift+wheel", "West"},
        {"Mirror left-right", "S, middle click, Shift+right", "North"},
        {"Undo", "Ctrl+Z, U, the undo button", "(none)"},
        {"Hint", "H, W", "Right shoulder"},
        {"Restart the room", "Enter", "Start"},
        {"Leave the room", "Esc", "Back"},
        {"Volume", "+ / -", "Right trigger / Left trigger"},
    };
    // The second argument picks the device: false for keyboard and mouse, true for the gamepad.
    HelpPage keys = helpPage(Game, false), pad = helpPage(Game, true);
    EXPECT_EQ(keys.title, "Controls: puzzle room");
    // Together with the lookups below, the equal count proves that the keyboard page has no line
    // beyond those in the table. An action added to the puzzle room's help needs a row here too.
    EXPECT_EQ(keys.lines.size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(controlsOf(keys, c.action), c.keys) << c.action;
        EXPECT_EQ(controlsOf(pad, c.action), c.gamepad) << c.action;
    }
    EXPECT_EQ(keys.footer, "F1, Esc, X or Enter: back to the game");
    EXPECT_EQ(pad.footer, "Guide, Back, East or Start: back to the game");
}

// On a handheld the same buttons go by the names printed on the device, by their place.
TEST(HelpTexts, OnAHandheldThePadsButtonsGoByTheDevicesNames) {
    setLiveControls(defaultControls());
    useHandheldPadNames(true);
    // Names follow the place of the button, not its letter: the east button that turns a piece is
    // printed A on the device, and the south one that picks up is printed B.
    const struct {
        const char* action;
        const char* names;
    } cases[] = {
        {"Move", "D-pad, left stick"}, {"Pick up, put down", "B, L3"}, {"Turn", "A"},
        {"Mirror top-bottom", "Y"},    {"Mirror left-right", "X"},     {"Hint", "R1"},
        {"Restart the room", "Start"}, {"Leave the room", "Select"},   {"Volume", "R2 / L2"},
    };
    HelpPage pad = helpPage(Game, true);
    // The naming switch is global as well, so it goes back before the checks. The page already
    // built keeps the handheld names, while the page built in the last check shows the usual ones
    // again.
    useHandheldPadNames(false);
    for (auto c : cases)
        EXPECT_EQ(controlsOf(pad, c.action), c.names) << c.action;
    EXPECT_EQ(pad.footer, "Menu, Select, A or Start: back to the game");
    EXPECT_EQ(helpPage(Game, true).footer, "Guide, Back, East or Start: back to the game");
}

TEST(HelpTexts, RemappedControlsShowTheirNewNames) {
    std::vector<ControlsProblem> problems;
    // Parsing starts from the defaults and replaces only the entries named. "B = t, pad:north"
    // sets a key and a pad button at once, so Turn changes from X to T and from East to North. An
    // entry with nothing after the equals sign loses its controls, and with both Hint and R
    // emptied the Hint line reads "(none)".
    setLiveControls(parseControls("Up = i\nDown = k\nLeft = j\nRight = l\nB = t, pad:north\n"
                                  "Hint =\nR =\n",
                                  defaultControls(), problems));
    HelpPage keys = helpPage(Game, false);
    // Four separate keys are joined with slashes in the order up, down, left, right. The mouse's
    // "point" stays, because remapping keys does not touch it.
    EXPECT_EQ(controlsOf(keys, "Move"), "I/K/J/L, point");
    EXPECT_EQ(controlsOf(keys, "Turn"), "T, right click, wheel");
    // The footer follows the map too: the key that turns a piece also closes the help, so T takes
    // the place of X.
    EXPECT_EQ(keys.footer, "F1, Esc, T or Enter: back to the game");
    EXPECT_EQ(controlsOf(keys, "Hint"), "(none)");
    EXPECT_EQ(controlsOf(helpPage(Game, true), "Turn"), "North");
    EXPECT_EQ(controlsOf(helpPage(StageSelect, false), "Move the hand"), "I/K/J/L, point");
    // Later tests in the same process would otherwise see the remapped keys.
    setLiveControls(defaultControls());
}

TEST(HelpTexts, EveryScreenHasAPage) {
    setLiveControls(defaultControls());
    // A new screen has to be added to this list by hand to be covered.
    for (int screen : {Title, Story, Password, Options, Credits, Intro, Game, StageClear, NextStage,
                       StageSelect}) {
        HelpPage page = helpPage(screen, false);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(page.title.rfind("Controls: ", 0), 0u) << screen;
        EXPECT_GE(page.lines.size(), 2u) << screen;
        // Only the keyboard pages are held to this rule, since the gamepad page of the puzzle room
        // has "(none)" for Undo.
        for (const HelpLine& line : page.lines)
            EXPECT_NE(line.controls, "(none)") << screen << " " << line.action;
    }
    // This control is a held key combined with a direction, so its text is a phrase and not a list
    // of keys.
    EXPECT_EQ(controlsOf(helpPage(Title, false), "Move the picture"), "hold Q, tap a way");
}
} // namespace
