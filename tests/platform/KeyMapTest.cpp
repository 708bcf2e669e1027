// The desktop key map, the gamepad layout and the 8-way stick, checked through their tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyMap.h"

namespace {
// Checks the tables that turn keys, gamepad controls and stick offsets into the console's buttons,
// and the reverse lookups that give players their names. Most of the lookups go through one live
// control map that setLiveControls replaces for the whole process, so a test that installs another
// map has to put the defaults back. The last test holds the README's table to the same reverse
// lookup.
TEST(Stick, EachDirectionIsExactlyOneButton) {
    struct Case {
        int dx, dy, button;
    };
    // dy grows downwards, so (0, -1) is up. The centre gives no button, and neither does (2, 0):
    // offsets are single steps of -1, 0 or 1.
    const Case cases[] = {
        {0, -1, ButtonUp},  {-1, -1, ButtonUpLeft},  {-1, 0, ButtonLeft}, {-1, 1, ButtonDownLeft},
        {0, 1, ButtonDown}, {1, 1, ButtonDownRight}, {1, 0, ButtonRight}, {1, -1, ButtonUpRight},
        {0, 0, noButton},   {2, 0, noButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stickButton(c.dx, c.dy), c.button) << c.dx << "," << c.dy;
}

TEST(KeyMap, DefaultKeysPressTheConsoleButtons) {
    struct Case {
        SDLKey key;
        int button;
    };
    const Case cases[] = {
        {SDLK_RETURN, ButtonStart},
        {SDLK_ESCAPE, ButtonSelect},
        {SDLK_BACKSPACE, ButtonSelect},
        {SDLK_q, ButtonL},
        {SDLK_w, ButtonR},
        {SDLK_z, ButtonA},
        {SDLK_x, ButtonB},
        {SDLK_a, ButtonX},
        {SDLK_s, ButtonY},
        {SDLK_PLUS, ButtonVolumeUp},
        {SDLK_KP_PLUS, ButtonVolumeUp},
        {SDLK_MINUS, ButtonVolumeDown},
        {SDLK_KP_MINUS, ButtonVolumeDown},
        {SDLK_SPACE, ButtonStickClick},
        {SDLK_h, ButtonHint},
        {SDLK_UP, ButtonUp},
        {SDLK_KP7, ButtonUpLeft},
        {SDLK_KP3, ButtonDownRight},
        {SDLK_KP8, ButtonUp},
    };
    setLiveControls(defaultControls());
    for (const Case& c : cases) {
        const KeyBinding* binding = findKeyBinding(c.key);
        // An ASSERT, because the next line dereferences the binding: a key missing from the map
        // ends the test here.
        ASSERT_NE(binding, nullptr) << SDL_GetKeyName(c.key);
        EXPECT_EQ(binding->button, c.button) << SDL_GetKeyName(c.key);
    }
    // F1 opens the help and F11 switches fullscreen: no button has them.
    EXPECT_EQ(findKeyBinding(SDLK_F1), nullptr);
    EXPECT_EQ(findKeyBinding(SDLK_F11), nullptr);
}

// insert().second is false for a value already in the set, so the second binding of a key fails.
// Only the input side must be unique: two keys may share a button, as Esc and Backspace do.
TEST(KeyMap, NoKeyOrGamepadControlIsBoundTwice) {
    std::set<int> keys, pads;
    for (const KeyBinding& binding : defaultControls().keys)
        EXPECT_TRUE(keys.insert(binding.key).second) << SDL_GetKeyName(binding.key);
    for (const PadBinding& binding : defaultControls().pads)
        EXPECT_TRUE(pads.insert(binding.control).second) << binding.control;
}

TEST(KeyMap, DirectionsPushTheStickThatWay) {
    // The loop needs the eight directions to be numbered in a row from ButtonUp to ButtonUpRight.
    // Each is sent there and back: ButtonUpLeft pushes (-1, -1), which must read as ButtonUpLeft
    // again.
    for (int button = ButtonUp; button <= ButtonUpRight; ++button) {
        int dx, dy;
        ASSERT_TRUE(stickPush(button, dx, dy)) << button;
        EXPECT_EQ(stickButton(dx, dy), button);
    }
    int dx, dy;
    EXPECT_FALSE(stickPush(ButtonA, dx, dy));
    EXPECT_FALSE(stickPush(noButton, dx, dy));
}

// What the help and the README show: the player's names of keys and gamepad controls.
TEST(KeyMap, NamesForPlayers) {
    struct Case {
        SDLKey key;
        const char* name;
    };
    const Case keys[] = {{SDLK_RETURN, "Enter"},      {SDLK_ESCAPE, "Esc"},
                         {SDLK_KP7, "Keypad 7"},      {SDLK_z, "Z"},
                         {SDLK_LSHIFT, "Left shift"}, {SDLK_EQUALS, "= (+)"},
                         {SDLK_SEMICOLON, ";"},       {SDLK_PAGEUP, "Page Up"}};
    for (const Case& c : keys)
        EXPECT_EQ(keyDisplayName(c.key), c.name);
    // Face buttons are named by their position on the pad, not by their letter. An unknown control
    // such as 99 gets an empty name.
    EXPECT_EQ(padControlDisplayName(ControllerA), "South");
    EXPECT_EQ(padControlDisplayName(ControllerY), "North");
    EXPECT_EQ(padControlDisplayName(PadLeftTrigger), "Left trigger");
    EXPECT_EQ(padControlDisplayName(99), "");
}

TEST(KeyMap, ReverseLookupFollowsTheLiveMap) {
    setLiveControls(defaultControls());
    EXPECT_EQ(keysForButton(ButtonSelect), "Esc, Backspace");
    EXPECT_EQ(keysForButton(ButtonUpLeft), "Keypad 7");
    EXPECT_EQ(padControlsForButton(ButtonA), "South");
    EXPECT_EQ(padControlsForButton(ButtonVolumeUp), "Right trigger");
    // Two keys share ButtonA here and are listed in the map's order, K before Enter. What this map
    // leaves out is unbound: ButtonSelect has no keys and ControllerA gives noButton.
    ControlMap remapped{{{SDLK_k, ButtonA}, {SDLK_RETURN, ButtonA}}, {{ControllerB, ButtonA}}};
    setLiveControls(remapped);
    EXPECT_EQ(keysForButton(ButtonA), "K, Enter");
    EXPECT_EQ(keysForButton(ButtonSelect), "");
    EXPECT_EQ(padControlsForButton(ButtonA), "East");
    EXPECT_EQ(padControlButton(ControllerA), noButton);
    // Without this, a later test in the same process that reads the live map, such as the README
    // check, would see the remapped keys.
    setLiveControls(defaultControls());
}

TEST(GamepadLayout, DefaultControlsMapToTheConsole) {
    struct Case {
        int control, button;
    };
    const Case cases[] = {
        {ControllerA, ButtonA},
        {ControllerB, ButtonB},
        {ControllerX, ButtonX},
        {ControllerY, ButtonY},
        {ControllerLeftShoulder, ButtonL},
        {ControllerRightShoulder, ButtonR},
        {ControllerStart, ButtonStart},
        {ControllerBack, ButtonSelect},
        {ControllerLeftStick, ButtonStickClick},
        {ControllerDpadLeft, ButtonLeft},
        {ControllerDpadDown, ButtonDown},
        {PadLeftTrigger, ButtonVolumeDown},
        {PadRightTrigger, ButtonVolumeUp},
        {ControllerGuide, noButton},
        {ControllerRightStick, noButton},
    };
    setLiveControls(defaultControls());
    for (const Case& c : cases)
        EXPECT_EQ(padControlButton(c.control), c.button) << c.control;
}
} // namespace

namespace {
// The README's controls table is read by players: its keyboard column must say what the key
// map does, button by button.
TEST(KeyMap, ReadmeControlsMatchTheKeyMap) {
    // If the file can't be opened the loop never runs, and the row count at the end fails.
    std::ifstream readme(std::string(SOURCE_DIR) + "/README.md");
    std::string line;
    int rowsChecked = 0;
    while (std::getline(readme, line)) {
        // A table row "| A (12) | Z | ...": the button's number in brackets in the first cell.
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        // A line that starts with '|' splits into an empty first cell, then the button and its
        // keys. The size check also guards the reads of cells[1] and cells[2].
        if (cells.size() < 3 || !cells[0].empty()) continue;
        const std::string& first = cells[1];
        size_t open = first.rfind('('), close = first.rfind(')');
        // The closing bracket must be the last but one character, before a single space. In " A
        // (12) " the brackets are at 3 and 6 of 8 characters, so the number is the 2 characters
        // from 4.
        if (open == std::string::npos || close != first.size() - 2) continue;
        int button = std::stoi(first.substr(open + 1, close - open - 1));
        // Cells keep their padding, so the key names must have exactly one space on each side.
        EXPECT_EQ(cells[2], " " + keysForButton(button) + " ") << "button " << button;
        ++rowsChecked;
    }
    // Rows that don't fit the pattern are skipped silently, so only this count shows that the
    // table was really read.
    EXPECT_EQ(rowsChecked, padButtonCount - 8);
}
} // namespace
