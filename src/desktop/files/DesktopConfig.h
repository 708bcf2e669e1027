// desktop.cfg: the window the player had (scale and fullscreen), kept apart from settings.dat,
// whose format is the game's own.
#pragma once
#include <string>
#include <vector>

struct DesktopConfig {
    int scale = 0; // 1 to 8; 0 = the largest whole scale that fits the desktop
    bool fullscreen = false;
};

// "scale = 3" / "scale = fit" and "fullscreen = yes" / "no"; '#' lines are notes. A bad line
// is skipped and described in `problems` ("2: ...", its line number first).
DesktopConfig parseDesktopConfig(const std::string& text, std::vector<std::string>& problems);
std::string desktopConfigText(const DesktopConfig& config);

// False when there is no such file (the first run); bad lines are said on standard error. A
// file that is there and cannot be read gives the defaults and is never written over.
bool loadDesktopConfig(const std::string& path, DesktopConfig& config);
bool saveDesktopConfig(const std::string& path, const DesktopConfig& config);
