// Reading and writing controls.cfg with SDL's key names and the standard gamepad names.
#include "desktop/files/ControlsFile.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "desktop/files/ConfigLines.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

namespace {
// The lines of the file; what a button does on the screens comes from the screens' tables.
struct ButtonName {
    const char* name;
    int button;
    const char* about; // what the line itself is, when its name does not say
};
// The order here is the order of the lines in a written file, and controlsText compares each note
// with the one just before, so buttons that share a note should stay neighbours. Names are matched
// without regard to case.
const ButtonName buttonNames[] = {
    {"Up", ButtonUp, "The stick: two directions held together make a diagonal."},
    {"Down", ButtonDown, nullptr},
    {"Left", ButtonLeft, nullptr},
    {"Right", ButtonRight, nullptr},
    {"UpLeft", ButtonUpLeft, nullptr},
    {"UpRight", ButtonUpRight, nullptr},
    {"DownLeft", ButtonDownLeft, nullptr},
    {"DownRight", ButtonDownRight, nullptr},
    {"Start", ButtonStart, nullptr},
    {"Select", ButtonSelect, nullptr},
    {"L", ButtonL, nullptr},
    {"R", ButtonR, nullptr},
    {"A", ButtonA, nullptr},
    {"B", ButtonB, nullptr},
    {"X", ButtonX, nullptr},
    {"Y", ButtonY, nullptr},
    {"VolumeUp", ButtonVolumeUp, nullptr},
    {"VolumeDown", ButtonVolumeDown, nullptr},
    {"StickClick", ButtonStickClick, nullptr},
    {"Hint", ButtonHint, "A desktop key, no console button."},
    {"Continue", ButtonContinue, "A desktop key, no console button."},
    {"Today", ButtonDaily, "A desktop key, no console button."},
};

// A note as comment lines of at most about 96 characters, broken between words.
std::string commentLines(const std::string& note) {
    std::string text, line = "#";
    std::stringstream words(note);
    for (std::string word; words >> word;) {
        // The line's size test lets a word too long for any line stand on its own, without an
        // empty "#" line before it. At 90 characters a word of 5 still fits (90 + 1 + 5 = 96), and
        // one of 6 starts a new line.
        if (line.size() > 1 && line.size() + 1 + word.size() > 96) {
            text += line + "\n";
            line = "#";
        }
        line += " " + word;
    }
    return text + line + "\n";
}

// The standard gamepad names, indexed by ControllerButton and PadTrigger.
const char* const padFileNames[padControlCount] = {
    "south",  "east",      "west",       "north",        "back",          "guide",
    "start",  "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup",
    "dpdown", "dpleft",    "dpright",    "lefttrigger",  "righttrigger",
};

// Gives noButton for a name not in the table, which readLine turns into the reason for ignoring
// the line.
int buttonNamed(const std::string& name) {
    for (const ButtonName& entry : buttonNames)
        if (strcasecmp(entry.name, name.c_str()) == 0) return entry.button;
    return noButton;
}

// SDL's name of a key, except the comma, which separates the keys of a line, and the
// semicolon, which the compatibility layer names ");".
std::string keyFileName(SDLKey key) {
    if (key == SDLK_COMMA) return "comma";
    if (key == SDLK_SEMICOLON) return "semicolon";
    return SDL_GetKeyName(key);
}

bool keyNamed(const std::string& name, SDLKey& key) {
    // Tries every key code in turn, so the lowest one wins if two share a name. Codes without a
    // name come back from SDL as "unknown key", which therefore must not match as if it named a
    // key.
    for (int k = 1; k < SDLK_LAST; ++k)
        if (strcasecmp(keyFileName(SDLKey(k)).c_str(), name.c_str()) == 0 &&
            name != "unknown key") {
            key = SDLKey(k);
            return true;
        }
    return false;
}

int padControlNamed(const std::string& name) {
    for (int control = 0; control < padControlCount; ++control)
        if (strcasecmp(padFileNames[control], name.c_str()) == 0) return control;
    return -1;
}

// One line's controls, or the reason it cannot be used.
struct LineControls {
    std::vector<SDLKey> keys;
    std::vector<int> pads;
};

// Adds one item to the controls and returns an empty text, or returns the reason it cannot be
// used. An item starting with "pad:" is looked up among the gamepad names, anything else among the
// keys.
std::string readControl(const std::string& item, LineControls& controls) {
    if (item.empty()) return "an empty name between commas";
    if (strncasecmp(item.c_str(), "pad:", 4) == 0) {
        // Only the whole item was trimmed, so "pad: south" keeps its inner space and is reported
        // as unknown.
        int control = padControlNamed(item.substr(4));
        if (control < 0) return "unknown gamepad control '" + item + "'";
        // The guide name stays in the table, so it gets this reason rather than being called
        // unknown.
        if (control == ControllerGuide) return "pad:guide opens the help and cannot be bound";
        controls.pads.push_back(control);
        return "";
    }
    SDLKey key;
    if (!keyNamed(item, key)) return "unknown key '" + item + "'";
    if (isReservedKey(key))
        return "'" + item + "' is kept for the " + (key == SDLK_F1 ? "help" : "fullscreen switch") +
               " and cannot be bound";
    controls.keys.push_back(key);
    return "";
}

// What the lines read so far have taken: buttons, keys and pad controls, by line.
struct Claims {
    // Each maps a button, key or pad control to the number of the line that took it, for the
    // messages about a second use.
    std::map<int, int> buttons, keys, pads;
    std::map<int, LineControls> lines; // by button
};

// Looks only at lines already accepted; the first use of a control keeps it, and the later line is
// the one refused.
std::string claimConflict(const LineControls& controls, const Claims& claims) {
    for (SDLKey key : controls.keys)
        if (claims.keys.count(key))
            return "'" + keyFileName(key) + "' is already bound on line " +
                   std::to_string(claims.keys.at(key));
    for (int pad : controls.pads)
        if (claims.pads.count(pad))
            return "pad:" + std::string(padFileNames[pad]) + " is already bound on line " +
                   std::to_string(claims.pads.at(pad));
    return "";
}

// Reads one line into the claims; the reason when it is ignored.
std::string readLine(const std::string& text, int number, Claims& claims) {
    // Everything is checked before the claims are touched, so a line with one bad item is ignored
    // whole: it takes no key, and a later line may still give the same button.
    size_t equals = text.find('=');
    if (equals == std::string::npos) return "expected 'Button = key, key'";
    std::string name = trimmed(text.substr(0, equals));
    int button = buttonNamed(name);
    if (button == noButton) return "unknown button '" + name + "'";
    if (claims.buttons.count(button))
        return name + " is already given on line " + std::to_string(claims.buttons[button]);
    LineControls controls;
    // The list may be empty: "A =" is a good line that leaves the button without any control. An
    // empty item between commas, as in "z,,x", is refused, but a comma at the very end is
    // accepted, since getline finds nothing after it.
    std::string list = trimmed(text.substr(equals + 1));
    std::stringstream items(list);
    for (std::string item; !list.empty() && std::getline(items, item, ',');) {
        std::string problem = readControl(trimmed(item), controls);
        if (!problem.empty()) return problem;
    }
    std::string conflict = claimConflict(controls, claims);
    if (!conflict.empty()) return conflict;
    // The line is good from here on, and its button and controls are closed to later lines.
    claims.buttons[button] = number;
    for (SDLKey key : controls.keys)
        claims.keys[key] = number;
    for (int pad : controls.pads)
        claims.pads[pad] = number;
    claims.lines[button] = controls;
    return "";
}

// A base binding survives only if no line names its button and no line takes its control. If the
// base has z on A and x on B, the line "B = z" leaves B with z alone and A without z; x is then
// bound to nothing.
ControlMap mapFrom(const Claims& claims, const ControlMap& base) {
    ControlMap map;
    for (const KeyBinding& binding : base.keys)
        if (!claims.buttons.count(binding.button) && !claims.keys.count(binding.key))
            map.keys.push_back(binding);
    for (const PadBinding& binding : base.pads)
        if (!claims.buttons.count(binding.button) && !claims.pads.count(binding.control))
            map.pads.push_back(binding);
    // The lines' bindings follow the remaining base ones, ordered by button number and not by
    // their place in the file.
    for (const auto& [button, controls] : claims.lines) {
        for (SDLKey key : controls.keys)
            map.keys.push_back({key, button});
        for (int pad : controls.pads)
            map.pads.push_back({pad, button});
    }
    return map;
}

// Keys come first, then pad controls. A button without bindings gives "Name =", which readLine
// takes as deliberately unbound, so the gap survives a reload instead of turning back into the
// default.
std::string lineFor(const ButtonName& entry, const ControlMap& map) {
    std::string line = std::string(entry.name) + " =";
    const char* separator = " ";
    for (const KeyBinding& binding : map.keys)
        if (binding.button == entry.button) {
            line += separator + keyFileName(binding.key);
            separator = ", ";
        }
    for (const PadBinding& binding : map.pads)
        if (binding.button == entry.button) {
            line += separator + std::string("pad:") + padFileNames[binding.control];
            separator = ", ";
        }
    return line + "\n";
}
} // namespace

ControlMap parseControls(const std::string& text, const ControlMap& base,
                         std::vector<ControlsProblem>& problems) {
    // One set of claims is shared by all lines, which is how a repeated button or control is
    // noticed. Ignored lines leave no claim, so their buttons keep what the base gives them.
    Claims claims;
    for (const ConfigLine& line : configLines(text)) {
        std::string problem = readLine(line.text, line.number, claims);
        if (!problem.empty()) problems.push_back({line.number, problem});
    }
    return mapFrom(claims, base);
}

std::string controlsText(const ControlMap& map, const ButtonNotes& notes) {
    std::string text =
        "# Pentacove controls: one line per console button, \"Button = key, key, pad:control\".\n"
        "# Keys by SDL's names (z, space, return, escape, left shift, [8] for keypad 8, comma);\n"
        "# gamepad controls as pad:south, pad:east, pad:west, pad:north, pad:leftshoulder,\n"
        "# pad:rightshoulder, pad:lefttrigger, pad:righttrigger, pad:start, pad:back,\n"
        "# pad:leftstick, pad:rightstick, pad:dpup, pad:dpdown, pad:dpleft, pad:dpright.\n"
        "# A button left out keeps its default; a control named here leaves its old button.\n"
        "# F1 (help), F11 (fullscreen) and the gamepad's Guide button (help) are fixed.\n";
    // A note the line before already had is not said again (Down after Up, VolumeDown).
    std::string lastNote;
    for (const ButtonName& entry : buttonNames) {
        auto found = notes.find(entry.button);
        std::string note = found == notes.end() ? "" : found->second;
        // A blank line starts each new group: before an entry with its own remark, or where the
        // note changes. Neighbours under the same note stay together.
        if (entry.about || note != lastNote) text += "\n";
        if (entry.about) text += commentLines(entry.about);
        if (!note.empty() && note != lastNote) text += commentLines(note);
        // Kept even when empty, so a note that returns after a button without one is written
        // again.
        lastNote = note;
        text += lineFor(entry, map);
    }
    return text;
}

ControlMap loadControls(const std::string& path) {
    std::string text;
    // A missing file gives the defaults without a message; only an outcome of Read goes on to the
    // parser.
    if (readPlayerFile(path, text) != ReadOutcome::Read) return defaultControls();
    std::vector<ControlsProblem> problems;
    ControlMap map = parseControls(text, defaultControls(), problems);
    for (const ControlsProblem& problem : problems)
        fprintf(stderr, "pentacove: %s:%d: %s; line ignored\n", path.c_str(), problem.line,
                problem.message.c_str());
    return map;
}

int writeControlsFile(const std::string& path, bool force, const ButtonNotes& notes) {
    struct stat info;
    // lstat looks at the path itself, so a symbolic link counts as existing even when its target
    // is gone.
    if (!force && lstat(path.c_str(), &info) == 0) {
        fprintf(stderr, "pentacove: %s already exists; add --force to overwrite it\n",
                path.c_str());
        return 1;
    }
    // Writes the live map, with the player's own bindings in it, rather than the defaults.
    if (!savePlayerFile(path, controlsText(liveControls(), notes))) return 1;
    fprintf(stderr, "pentacove: wrote the controls to %s\n", path.c_str());
    return 0;
}
