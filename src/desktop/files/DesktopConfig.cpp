// Reading and writing desktop.cfg.
#include "desktop/files/DesktopConfig.h"

#include <cstdio>

#include "desktop/files/ConfigLines.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"

namespace {
// Converts the window settings between the config struct and lines of "name = value" text. Loading
// reads the whole file, splits it into lines and passes each name and value to readValue, which
// either changes the config in place or returns a message; an empty message means the line was
// accepted. Saving builds the whole text afresh from the struct, so notes or unknown lines the
// player added do not survive it.
std::string readValue(const std::string& name, const std::string& value, DesktopConfig& config) {
    if (name == "scale") {
        if (value == "fit") {
            config.scale = 0;
            return "";
        }
        // The length check turns away "10" and "03", so a single digit is left to convert: '3' -
        // '0' gives 3.
        if (value.size() == 1 && value[0] >= '1' && value[0] <= '8') {
            config.scale = value[0] - '0';
            return "";
        }
        return "scale is a whole number from 1 to 8 or 'fit', not '" + value + "'";
    }
    if (name == "fullscreen") {
        if (value != "yes" && value != "no")
            return "fullscreen is 'yes' or 'no', not '" + value + "'";
        config.fullscreen = value == "yes";
        return "";
    }
    return "unknown setting '" + name + "'";
}
} // namespace

DesktopConfig parseDesktopConfig(const std::string& text, std::vector<std::string>& problems) {
    // Starts from the defaults, so a setting with no good line keeps its default; of two good
    // lines for one setting, the later wins.
    DesktopConfig config;
    for (const ConfigLine& line : configLines(text)) {
        // Splits at the first '=', so "scale = 3 = 4" has the value "3 = 4" and is refused.
        size_t equals = line.text.find('=');
        std::string problem = equals == std::string::npos
                                  ? "expected 'name = value'"
                                  : readValue(trimmed(line.text.substr(0, equals)),
                                              trimmed(line.text.substr(equals + 1)), config);
        if (!problem.empty()) problems.push_back(std::to_string(line.number) + ": " + problem);
    }
    return config;
}

// A scale of 0 is written as "fit", which readValue turns back into 0.
std::string desktopConfigText(const DesktopConfig& config) {
    return "# Pentacove's window: scale 1 to 8 or fit (the largest that fits the desktop),\n"
           "# fullscreen yes or no. --scale, --fullscreen and --window override it for a run.\n"
           "scale = " +
           (config.scale ? std::to_string(config.scale) : std::string("fit")) +
           "\nfullscreen = " + (config.fullscreen ? "yes" : "no") + "\n";
}

bool loadDesktopConfig(const std::string& path, DesktopConfig& config) {
    std::string text;
    ReadOutcome outcome = readPlayerFile(path, text);
    // Only a missing file leaves `config` untouched; an unreadable one goes on to the parse and
    // still returns true.
    if (outcome == ReadOutcome::Missing) return false;
    std::vector<std::string> problems;
    config = parseDesktopConfig(text, problems);
    for (const std::string& problem : problems)
        fprintf(stderr, "pentacove: %s:%s; line ignored\n", path.c_str(), problem.c_str());
    return true;
}

bool saveDesktopConfig(const std::string& path, const DesktopConfig& config) {
    return savePlayerFile(path, desktopConfigText(config));
}
