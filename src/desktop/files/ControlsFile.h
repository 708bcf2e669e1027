// controls.cfg: the player's own keys and gamepad controls for the console's buttons, one
// line per button ("A = z, space, pad:south"), read over the default map.
#pragma once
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

// The whole map as a commented file to start from (every button on its line).
std::string controlsText(const ControlMap& map);

// The file over the default map; a missing or unreadable file is the default map (an
// unreadable one is then never written over), a bad line one line on standard error naming the
// file and the line.
ControlMap loadControls(const std::string& path);

// --write-controls: the live map into `path` (not over an existing file unless `force`).
// Says what it did on standard error; returns the exit status.
int writeControlsFile(const std::string& path, bool force);
