// Reading and writing the settings lines with the same scan patterns as they are written.
#include "app/SettingsFile.h"

void readSettings(FILE* file, SettingsRecord& record, bool tvOutput) {
    // One temporary serves both switches: a damaged music line keeps the sound line's value.
    int value = 1;
    // The newline in a scan pattern matches any run of white space, even none, so a last line
    // without its newline still reads. With no readable sound line, value stays 1 and sound is on.
    fscanf(file, "SoundOn=%d\n", &value);
    record.soundOn = value > 0;
    fscanf(file, "MusicOn=%d\n", &value);
    record.musicOn = value > 0;
    // A local int because %d stores an int; starting it from the record keeps the old volume when
    // the scan fails.
    int volume = record.volume;
    fscanf(file, "Volume=%d\n", &volume);
    record.volume = volume;
    if (tvOutput) {
        int x = record.screenOffsetX, y = record.screenOffsetY;
        fscanf(file, "StartScreenX=%d\n", &x);
        fscanf(file, "StartScreenY=%d\n", &y);
        record.screenOffsetX = x;
        record.screenOffsetY = y;
    } else {
        int x = record.savedScreenX, y = record.savedScreenY;
        fscanf(file, "StartScreenX=%d\n", &x);
        fscanf(file, "StartScreenY=%d\n", &y);
        record.savedScreenX = x;
        record.savedScreenY = y;
        record.screenOffsetX = 0;
        record.screenOffsetY = 0;
    }
}

std::string settingsText(const SettingsRecord& record, bool tvOutput) {
    // The longest text fits: two switch lines of 10 characters, a volume line of up to 19 and two
    // position lines of up to 25 make 89, plus the ending null.
    char text[160];
    // The line order must stay that of readSettings, which scans straight through and never
    // searches for a name.
    snprintf(text, sizeof text,
             "SoundOn=%d\nMusicOn=%d\nVolume=%d\nStartScreenX=%d\nStartScreenY=%d\n",
             record.soundOn ? 1 : 0, record.musicOn ? 1 : 0, static_cast<int>(record.volume),
             static_cast<int>(tvOutput ? record.screenOffsetX : record.savedScreenX),
             static_cast<int>(tvOutput ? record.screenOffsetY : record.savedScreenY));
    return text;
}

// The file stays open; closing it is left to the caller.
void writeSettings(FILE* file, const SettingsRecord& record, bool tvOutput) {
    fputs(settingsText(record, tvOutput).c_str(), file);
}
