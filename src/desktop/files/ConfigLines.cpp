// Splitting a config file into its numbered lines of content.
#include "desktop/files/ConfigLines.h"

#include <sstream>

// Splits text at newlines, trims each line and keeps those with content that does not start with
// '#'.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<ConfigLine> configLines(const std::string& text) {
    std::vector<ConfigLine> lines;
    std::stringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the filter, so numbers match the file: "A = z" after a note and a blank
        // line is 3.
        ++number;
        std::string content = trimmed(line);
        if (!content.empty() && content[0] != '#') lines.push_back({number, content});
    }
    return lines;
}
