// The desktop key map, the gamepad layout and the 8-way stick, checked through their tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyMap.h"

namespace {
TEST(Stick, EachDirectionIsExactlyOneButton) {
    struct Case {
        int dx, dy, button;
    };
    const Case cases[] = {
        {0, -1, ButtonUp},  {-1, -1, ButtonUpLeft},  {-1, 0, ButtonLeft}, {-1, 1, ButtonDownLeft},
        {0, 1, ButtonDown}, {1, 1, ButtonDownRight}, {1, 0, ButtonRight}, {1, -1, ButtonUpRight},
        {0, 0, noButton},   {2, 0, noButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stickButton(c.dx, c.dy), c.button) << c.dx << "," << c.dy;
}

TEST(KeyMap, KeysPressTheConsoleButtons) {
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
    };
    for (const Case& c : cases) {
        const KeyBinding* binding = findKeyBinding(c.key);
        ASSERT_NE(binding, nullptr) << c.key;
        EXPECT_EQ(binding->button, c.button) << binding->label;
    }
    EXPECT_EQ(findKeyBinding(SDLK_F1), nullptr);
}

TEST(KeyMap, ArrowsAndKeypadPushTheStick) {
    struct Case {
        SDLKey key;
        int button;
    };
    const Case cases[] = {
        {SDLK_UP, ButtonUp},        {SDLK_DOWN, ButtonDown},     {SDLK_LEFT, ButtonLeft},
        {SDLK_RIGHT, ButtonRight},  {SDLK_KP7, ButtonUpLeft},    {SDLK_KP9, ButtonUpRight},
        {SDLK_KP1, ButtonDownLeft}, {SDLK_KP3, ButtonDownRight}, {SDLK_KP8, ButtonUp},
    };
    for (const Case& c : cases) {
        const KeyBinding* binding = findKeyBinding(c.key);
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->button, noButton);
        EXPECT_EQ(stickButton(binding->dx, binding->dy), c.button) << binding->label;
    }
}

TEST(KeyMap, NoKeyIsBoundTwice) {
    std::set<int> keys;
    for (int i = 0; i < keyBindingCount; ++i)
        EXPECT_TRUE(keys.insert(keyBindings[i].key).second) << keyBindings[i].label;
}

TEST(KeyMap, ReverseLookupNamesEveryKeyOfAButton) {
    EXPECT_EQ(std::string(keysForButton(ButtonSelect)), "Esc, Backspace");
    EXPECT_EQ(std::string(keysForButton(ButtonUpLeft)), "Keypad 7");
    EXPECT_EQ(std::string(keysForButton(ButtonA)), "Z");
}

TEST(GamepadLayout, ControllerButtonsMapToTheConsole) {
    struct Case {
        int controller, button;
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
        {ControllerGuide, noButton},
        {ControllerRightStick, noButton},
        {ControllerDpadUp, noButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controllerButtonToPad(c.controller), c.button) << c.controller;
}

TEST(GamepadLayout, DpadPushesTheStick) {
    int dx, dy;
    ASSERT_TRUE(controllerDpad(ControllerDpadLeft, dx, dy));
    EXPECT_EQ(stickButton(dx, dy), ButtonLeft);
    ASSERT_TRUE(controllerDpad(ControllerDpadDown, dx, dy));
    EXPECT_EQ(stickButton(dx, dy), ButtonDown);
    EXPECT_FALSE(controllerDpad(ControllerA, dx, dy));
}
} // namespace

namespace {
// The README's controls table is read by players: its keyboard column must say what the key
// map does, button by button.
TEST(KeyMap, ReadmeControlsMatchTheKeyMap) {
    std::ifstream readme(std::string(SOURCE_DIR) + "/README.md");
    std::string line;
    int rowsChecked = 0;
    while (std::getline(readme, line)) {
        // A table row "| A (12) | Z | ...": the button's number in brackets in the first cell.
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        if (cells.size() < 3 || !cells[0].empty()) continue;
        const std::string& first = cells[1];
        size_t open = first.rfind('('), close = first.rfind(')');
        if (open == std::string::npos || close != first.size() - 2) continue;
        int button = std::stoi(first.substr(open + 1, close - open - 1));
        EXPECT_EQ(cells[2], std::string(" ") + keysForButton(button) + " ") << "button " << button;
        ++rowsChecked;
    }
    EXPECT_EQ(rowsChecked, padButtonCount - 8);
}
} // namespace
