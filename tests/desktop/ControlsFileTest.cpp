// controls.cfg: good lines remap, every kind of bad line is ignored alone, and what
// --write-controls writes reads back as the same map.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/ScreenButtons.h"
#include "desktop/files/ControlsFile.h"
#include "support/Harness.h"

namespace {
// Feeds short texts to parseControls on top of a starting map, then looks up single keys and pad
// controls in the result, where noButton means nothing is bound. Problems come back in a separate
// list with a line number and a message, so a test can check both what was rejected and what the
// map kept. The later tests go through controlsText, writeControlsFile and loadControls. The live
// map outlives a test, so the one that changes it puts the defaults back.
int keyButton(const ControlMap& map, SDLKey key) {
    for (const KeyBinding& binding : map.keys)
        if (binding.key == key) return binding.button;
    return noButton;
}

int padButton(const ControlMap& map, int control) {
    for (const PadBinding& binding : map.pads)
        if (binding.control == control) return binding.button;
    return noButton;
}

// A set makes the comparison blind to the order in which two maps list their bindings.
std::set<std::pair<int, int>> bindings(const ControlMap& map) {
    std::set<std::pair<int, int>> all;
    for (const KeyBinding& binding : map.keys)
        all.insert({binding.key, binding.button});
    // Keeps pad controls clear of SDL 1.2 key codes, which stay below 1000: control 3 becomes 1003
    // and cannot be mistaken for key 3.
    for (const PadBinding& binding : map.pads)
        all.insert({1000 + binding.control, binding.button});
    return all;
}

TEST(ControlsFile, ALineGivesItsButtonExactlyItsControls) {
    std::vector<ControlsProblem> problems;
    // The indent and the small a check that leading spaces and letter case do not matter in a
    // button's name. Select with nothing after its equals sign loses its controls, so Escape ends
    // up unbound.
    ControlMap map = parseControls("# my keys\n"
                                   "\n"
                                   "  a = k, SPACE, pad:east\n"
                                   "Up = i\n"
                                   "Hint = f2\n"
                                   "Select =\n",
                                   defaultControls(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(keyButton(map, SDLK_k), ButtonA);
    EXPECT_EQ(keyButton(map, SDLK_SPACE), ButtonA); // taken from the stick click
    EXPECT_EQ(keyButton(map, SDLK_z), noButton);    // A's line did not list it
    EXPECT_EQ(padButton(map, ControllerB), ButtonA);
    EXPECT_EQ(padButton(map, ControllerA), noButton);
    EXPECT_EQ(keyButton(map, SDLK_i), ButtonUp);
    EXPECT_EQ(keyButton(map, SDLK_UP), noButton);
    EXPECT_EQ(keyButton(map, SDLK_KP8), noButton);
    EXPECT_EQ(keyButton(map, SDLK_F2), ButtonHint);
    EXPECT_EQ(keyButton(map, SDLK_ESCAPE), noButton);
    // Buttons the file does not name keep their defaults.
    EXPECT_EQ(keyButton(map, SDLK_x), ButtonB);
    EXPECT_EQ(keyButton(map, SDLK_DOWN), ButtonDown);
    // A button's line replaces its pad controls as well as its keys: "Up = i" names no pad
    // control, so the D-pad's up is unbound too.
    EXPECT_EQ(padButton(map, ControllerDpadUp), noButton);
}

TEST(ControlsFile, ABadLineIsIgnoredAndNamed) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"A z", "expected 'Button = key, key'"},
        {"Jump = z", "unknown button 'Jump'"},
        {"A = zz", "unknown key 'zz'"},
        {"A = pad:jump", "unknown gamepad control 'pad:jump'"},
        {"A = pad:guide", "pad:guide opens the help and cannot be bound"},
        {"A = f1", "'f1' is kept for the help and cannot be bound"},
        {"B = k, f11", "'f11' is kept for the fullscreen switch and cannot be bound"},
        {"A = k,,j", "an empty name between commas"},
    };
    for (const Case& c : cases) {
        std::vector<ControlsProblem> problems;
        ControlMap map = parseControls(std::string("Y = m\n") + c.line + "\nX = n\n",
                                       defaultControls(), problems);
        ASSERT_EQ(problems.size(), 1u) << c.line;
        EXPECT_EQ(problems[0].line, 2) << c.line;
        EXPECT_EQ(problems[0].message, c.problem);
        // The lines around it still apply; the bad one changes nothing.
        EXPECT_EQ(keyButton(map, SDLK_m), ButtonY) << c.line;
        EXPECT_EQ(keyButton(map, SDLK_n), ButtonX) << c.line;
        EXPECT_EQ(keyButton(map, SDLK_z), ButtonA) << c.line;
        // "B = k, f11" and "A = k,,j" give a good key before the bad part, so an unbound k shows
        // that such a line is dropped whole, not applied up to its fault.
        EXPECT_EQ(keyButton(map, SDLK_k), noButton) << c.line;
    }
}

TEST(ControlsFile, ConflictsKeepTheFirstLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"A = k\nB = j, k\n", "'k' is already bound on line 1"},
        {"A = pad:north\nB = pad:north\n", "pad:north is already bound on line 1"},
        {"A = k\na = j\n", "a is already given on line 1"},
    };
    for (const Case& c : cases) {
        std::vector<ControlsProblem> problems;
        ControlMap map = parseControls(c.text, defaultControls(), problems);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].line, 2);
        EXPECT_EQ(problems[0].message, c.problem);
        EXPECT_EQ(keyButton(map, SDLK_x), ButtonB) << "B keeps its default: " << c.text;
        EXPECT_EQ(keyButton(map, SDLK_j), noButton) << c.text;
    }
}

TEST(ControlsFile, TheWrittenFileReadsBackAsTheSameMap) {
    std::vector<ControlsProblem> problems;
    ControlMap remapped = parseControls("A = comma, semicolon, left shift, [8]\nUp = pad:north\n",
                                        defaultControls(), problems);
    ASSERT_TRUE(problems.empty()) << problems[0].message;
    for (const ControlMap& map : {defaultControls(), remapped})
        for (const ButtonNotes& notes : {ButtonNotes{}, buttonNotes()}) {
            // Reading starts from an empty map, not the defaults, so a binding missing from the
            // written text shows up as a difference instead of being filled in by a default.
            ControlMap read = parseControls(controlsText(map, notes), ControlMap{}, problems);
            EXPECT_TRUE(problems.empty());
            EXPECT_EQ(bindings(read), bindings(map));
        }
    // The notes say what each button does, between the line before and its own.
    std::string text = controlsText(defaultControls(), buttonNotes());
    // A missing note gives npos, the largest size_t, which fails the second check below.
    size_t note = text.find("# skip the story (story); back to the title (password, options,");
    EXPECT_LT(text.find("\nA = "), note) << text;
    EXPECT_LT(note, text.find("\nB = ")) << text;
}

TEST(ControlsFile, WriteControlsKeepsAnExistingFileUnlessForced) {
    TempRunDir dir;
    setLiveControls(defaultControls());
    EXPECT_EQ(writeControlsFile(dir.path() + "/cfg/controls.cfg", false), 0);
    std::string written = dir.readFile("cfg/controls.cfg");
    EXPECT_NE(written.find("\nA = z, pad:south\n"), std::string::npos) << written;
    dir.writeFile("cfg/controls.cfg", "A = k\n");
    EXPECT_EQ(writeControlsFile(dir.path() + "/cfg/controls.cfg", false), 1);
    EXPECT_EQ(dir.readFile("cfg/controls.cfg"), "A = k\n");
    // The map written is the live one: with the file read, A has k.
    setLiveControls(loadControls(dir.path() + "/cfg/controls.cfg"));
    EXPECT_EQ(writeControlsFile(dir.path() + "/cfg/controls.cfg", true), 0);
    // The newline before A matters: the old file began with "A = k" and would not match, so a
    // match proves that the file was written anew.
    EXPECT_NE(dir.readFile("cfg/controls.cfg").find("\nA = k\n"), std::string::npos);
    setLiveControls(defaultControls());
}
} // namespace

namespace {
// The README shows players a controls.cfg to start from: it must read without a problem.
TEST(ControlsFile, TheReadmeExampleReads) {
    std::ifstream readme(std::string(SOURCE_DIR) + "/README.md");
    std::string line, example;
    bool inside = false;
    while (std::getline(readme, line)) {
        if (line.rfind("# Arrows and I/J/K/L", 0) == 0) inside = true;
        if (inside && line == "```") break;
        if (inside) example += line + "\n";
    }
    // If the README's marker line changed, nothing would be collected, and an empty text would
    // read without a problem.
    ASSERT_FALSE(example.empty());
    std::vector<ControlsProblem> problems;
    ControlMap map = parseControls(example, defaultControls(), problems);
    EXPECT_TRUE(problems.empty()) << problems[0].line << ": " << problems[0].message;
    EXPECT_EQ(keyButton(map, SDLK_j), ButtonLeft);
    EXPECT_EQ(padButton(map, ControllerRightStick), ButtonHint);
}
} // namespace
