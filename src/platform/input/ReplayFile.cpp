// Reading and writing replay files.
#include "platform/input/ReplayFile.h"

#include <fstream>
#include <sstream>

// Stores scripted presses as lines of text and reads them back in the same order: frame 30, button
// 4, pressed becomes "30 4 down".
bool writeReplay(const std::string& path, const std::vector<ScriptedPress>& presses) {
    std::ofstream out(path);
    for (const ScriptedPress& p : presses)
        out << p.frame << ' ' << p.button << ' ' << (p.down ? "down" : "up") << '\n';
    return static_cast<bool>(out);
}

std::vector<ScriptedPress> readReplay(const std::string& path) {
    std::vector<ScriptedPress> presses;
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened yields no lines, so the list comes back empty.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ScriptedPress p{};
        std::string direction;
        // Anything after the direction word is ignored.
        if (fields >> p.frame >> p.button >> direction &&
            (direction == "down" || direction == "up")) {
            p.down = direction == "down";
            presses.push_back(p);
        }
    }
    return presses;
}
