// controls.cfg: the player's own keys and gamepad controls for the console's buttons, one
// line per button ("A = z, space, pad:south"), read over the default map.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/KeyMap.h"

// A line that was ignored, and why ("unknown key 'zz'").
struct ControlsProblem {
    int line;
    std::string message;
};

// The map the file's lines make over `base`: a button named on a line gets exactly the
// controls listed there, and a control listed there leaves the button it had in `base`.
// Blank lines and lines starting with '#' are notes; a bad line is ignored and described.
ControlMap parseControls(const std::string& text, const ControlMap& base,
                         std::vector<ControlsProblem>& problems);

// What each button does on the screens, by button, one line each: the game's own button
// tables say it (app/ScreenButtons.h), and the launch hands it over.
using ButtonNotes = std::map<int, std::string>;

// The whole map as a commented file to start from (every button on its line, under the note of
// what it does).
std::string controlsText(const ControlMap& map, const ButtonNotes& notes = {});

// The file over the default map; a missing or unreadable file is the default map (an
// unreadable one is then never written over), a bad line one line on standard error naming the
// file and the line.
ControlMap loadControls(const std::string& path);

// --write-controls: the live map into `path` (not over an existing file unless `force`).
// Says what it did on standard error; returns the exit status.
int writeControlsFile(const std::string& path, bool force, const ButtonNotes& notes = {});
