// The record files' times and lines.
#include "desktop/files/RecordLines.h"

#include <cstdio>
#include <sstream>

#include "desktop/files/SafeSave.h"

namespace {
// Turns times into words and back, and walks a record file's text line by line for a reader the
// caller supplies. The reader answers with a problem or an empty string; the walk adds the line
// number and goes on, so one damaged line does not cost the rest.
const char* const noTime = "--:--:--";
} // namespace

bool readRecordClock(const std::string& word, std::optional<int>& seconds) {
    if (word == noTime) {
        seconds.reset();
        return true;
    }
    unsigned hours, minutes, secs;
    char end;
    // The colons are found from the end, so hours may have two to four digits. At most 9999 hours
    // also keeps the seconds well within an int.
    if (word.size() < 8 || word.size() > 10 || word[word.size() - 3] != ':' ||
        word[word.size() - 6] != ':')
        return false;
    // sscanf by itself would accept signs and leading spaces.
    for (char c : word)
        if (c != ':' && (c < '0' || c > '9')) return false;
    // The extra %c catches leftovers: "1:3:04:05" passes the checks above but fills `end` too,
    // giving 4 and not 3.
    if (std::sscanf(word.c_str(), "%u:%2u:%2u%c", &hours, &minutes, &secs, &end) != 3) return false;
    if (minutes > 59 || secs > 59) return false;
    seconds = int(hours * 3600 + minutes * 60 + secs);
    return true;
}

std::string recordClockText(const std::optional<int>& seconds) {
    if (!seconds) return noTime;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", *seconds / 3600, *seconds % 3600 / 60,
                  *seconds % 60);
    return text;
}

void readRecordLines(const std::string& text,
                     const std::function<std::string(const std::string& line)>& read,
                     std::vector<std::string>& damaged) {
    std::istringstream lines(text);
    std::string line;
    // Blank lines and notes are counted too, so the number matches the line in a text editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Lines ending in CR LF keep the CR after getline, and it would otherwise stick to the
        // last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::string problem = read(line);
        if (!problem.empty()) damaged.push_back("line " + std::to_string(number) + ": " + problem);
    }
}

void loadRecordFile(const std::string& path,
                    const std::function<std::string(const std::string& line)>& read) {
    // Read only as a regular file: a FIFO in its place must not hang the game.
    std::string text;
    readPlayerFile(path, text);
    std::vector<std::string> damaged;
    readRecordLines(text, read, damaged);
    for (const std::string& problem : damaged)
        std::fprintf(stderr, "pentacove: %s %s, skipped\n", path.c_str(), problem.c_str());
}
