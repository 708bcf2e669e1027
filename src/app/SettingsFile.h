// The five lines of ./settings.dat: sound, music, volume and the TV picture position.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct SettingsRecord {
    bool soundOn = true;
    bool musicOn = true;
    int32_t volume = 128;
    int32_t screenOffsetX = 20;
    int32_t screenOffsetY = 24;
    int32_t savedScreenX = 20;
    int32_t savedScreenY = 24;
};

// Reads the lines in order into `record`. A line that does not match leaves its value as it
// was, and so does every line after it (the reading stops where the match failed). On the
// TV output the position goes to the screen offsets; otherwise it is only kept for writing
// back and the picture goes to (0, 0).
void readSettings(FILE* file, SettingsRecord& record, bool tvOutput);

// The five lines; on the built-in screen the kept TV position is written back.
std::string settingsText(const SettingsRecord& record, bool tvOutput);
void writeSettings(FILE* file, const SettingsRecord& record, bool tvOutput);
