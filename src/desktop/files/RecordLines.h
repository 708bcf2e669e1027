// What the player's record files share (the best times, the day's record): their times as
// "HH:MM:SS" or "--:--:--", and their lines read one by one with the damaged ones named.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// "HH:MM:SS" (hours may have more digits) or the no-time mark; false for anything else.
bool readRecordClock(const std::string& word, std::optional<int>& seconds);
// The same written: the time, or the no-time mark.
std::string recordClockText(const std::optional<int>& seconds);

// Each line of `text` that is not blank or a '#' note goes to `read`, which says what is
// wrong with it or nothing; what is wrong is kept in `damaged` as "line N: ...".
void readRecordLines(const std::string& text,
                     const std::function<std::string(const std::string& line)>& read,
                     std::vector<std::string>& damaged);

// Loads a record file the safe way, each damaged line said on standard error and skipped.
void loadRecordFile(const std::string& path,
                    const std::function<std::string(const std::string& line)>& read);
