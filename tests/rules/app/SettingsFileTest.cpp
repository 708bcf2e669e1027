// The settings lines: damaged lines, values taken as read, and the TV or built-in screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/SettingsFile.h"

namespace {
// Runs the settings reader and writer on text in memory, so no file on disk is involved. A text is
// read into a fresh SettingsRecord whose initial values show through wherever the reader took
// nothing, and a record is written back to be compared as a whole string. The tv flag decides
// which pair of fields the StartScreen lines go to and come from: the screen offsets on the TV,
// the saved position on the built-in screen.
SettingsRecord readText(const std::string& text, bool tv) {
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    SettingsRecord record;
    readSettings(file, record, tv);
    fclose(file);
    return record;
}

// The buffer starts zeroed and is larger than the texts expected here, so it ends in a null and
// converts to a string. The text is complete only after fclose has flushed the stream.
std::string writeText(const SettingsRecord& record, bool tv) {
    char buffer[256] = {};
    FILE* file = fmemopen(buffer, sizeof buffer, "w");
    writeSettings(file, record, tv);
    fclose(file);
    return buffer;
}

// One text with the record it must give. The offset and saved pairs are both listed because a read
// fills one of them and must leave the other at its initial value.
struct ReadCase {
    const char* name;
    const char* text;
    bool tv;
    bool soundOn, musicOn;
    int volume, offsetX, offsetY, savedX, savedY;
};

// Reading stops at the first line that does not match, and later fields keep their initial values:
// both switches on, volume 128, offsets 0 and 0, saved position 20 and 24. A damaged music line is
// special in that music ends up equal to the sound value: SoundOn=0 followed by Music=1 gives both
// off. Numbers are not clamped, so volume 300 stays 300, while for the switches 5 reads as on and
// -3 as off.
const ReadCase readCases[] = {
    {"whole file on the built-in screen",
     "SoundOn=0\nMusicOn=1\nVolume=64\nStartScreenX=10\nStartScreenY=12\n", false, false, true, 64,
     0, 0, 10, 12},
    {"whole file on the TV", "SoundOn=1\nMusicOn=0\nVolume=64\nStartScreenX=10\nStartScreenY=12\n",
     true, true, false, 64, 10, 12, 20, 24},
    {"damaged music line keeps the sound value",
     "SoundOn=0\nMusic=1\nVolume=64\nStartScreenX=2\nStartScreenY=2\n", false, false, false, 128, 0,
     0, 20, 24},
    {"both switches damaged read as on", "Sound=0\nMusicOn=0\nVolume=64\n", false, true, true, 128,
     0, 0, 20, 24},
    {"damaged volume stops the rest",
     "SoundOn=1\nMusicOn=1\nVol=64\nStartScreenX=2\nStartScreenY=2\n", false, true, true, 128, 0, 0,
     20, 24},
    {"values out of range are taken as read",
     "SoundOn=5\nMusicOn=-3\nVolume=300\nStartScreenX=-8\nStartScreenY=900\n", true, true, false,
     300, -8, 900, 20, 24},
    {"negative volume is kept", "SoundOn=1\nMusicOn=1\nVolume=-16\n", false, true, true, -16, 0, 0,
     20, 24},
    {"empty file", "", false, true, true, 128, 0, 0, 20, 24},
    {"random bytes", "\x01\xff\x7fSoundOn\n=", false, true, true, 128, 0, 0, 20, 24},
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, TakesWhatMatches) {
    const ReadCase& c = GetParam();
    SettingsRecord r = readText(c.text, c.tv);
    EXPECT_EQ(r.soundOn, c.soundOn);
    EXPECT_EQ(r.musicOn, c.musicOn);
    EXPECT_EQ(r.volume, c.volume);
    EXPECT_EQ(r.screenOffsetX, c.offsetX);
    EXPECT_EQ(r.screenOffsetY, c.offsetY);
    EXPECT_EQ(r.savedScreenX, c.savedX);
    EXPECT_EQ(r.savedScreenY, c.savedY);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "empty file" becomes
// empty_file. Case names must still differ after that replacement.
INSTANTIATE_TEST_SUITE_P(Lines, SettingsRead, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             std::string name = info.param.name;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The 20 and 24 come from the saved position; the offsets of a fresh record are 0 and are not what
// gets written here.
TEST(SettingsWrite, InitialValuesOnTheBuiltInScreen) {
    EXPECT_EQ(writeText(SettingsRecord{}, false),
              "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=20\nStartScreenY=24\n");
}

// The 5 is reduced to a switch on reading, so it comes back as 1. The position lines are absent
// from the input and are written with their initial values.
TEST(SettingsWrite, SwitchesAreWrittenAsOneOrZero) {
    SettingsRecord record = readText("SoundOn=5\nMusicOn=0\nVolume=8\n", false);
    EXPECT_EQ(writeText(record, false),
              "SoundOn=1\nMusicOn=0\nVolume=8\nStartScreenX=20\nStartScreenY=24\n");
}

// On the built-in screen the file's 6 and 30 are carried in the saved pair and written back
// unchanged. On the TV they are the live offsets, so moving X by 2 writes 8.
TEST(SettingsWrite, TvPositionSurvivesARunOnTheBuiltInScreen) {
    std::string tvFile = "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=6\nStartScreenY=30\n";
    SettingsRecord onLcd = readText(tvFile, false);
    EXPECT_EQ(onLcd.screenOffsetX, 0);
    EXPECT_EQ(writeText(onLcd, false), tvFile);
    SettingsRecord onTv = readText(tvFile, true);
    onTv.screenOffsetX += 2;
    EXPECT_EQ(writeText(onTv, true),
              "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=8\nStartScreenY=30\n");
}
} // namespace
