// The options screen's switch lines and the volume in percent.
#include "menus/OptionsLines.h"

#include <gtest/gtest.h>

namespace {

// Calls each line builder with plain values and compares the whole text, label included.
TEST(OptionsLines, SwitchLines) {
    EXPECT_EQ(soundLine(true), "SOUND: ON");
    EXPECT_EQ(soundLine(false), "SOUND: OFF");
    EXPECT_EQ(musicLine(true), "MUSIC: ON");
    EXPECT_EQ(musicLine(false), "MUSIC: OFF");
}

TEST(OptionsLines, VolumeIsAPercentageRoundedDown) {
    // A volume of 128 is 100 percent and the fraction is dropped: 120 * 100 / 128 is 93.75 and
    // shows as 93. Above 128 the line isn't capped, so 136 shows 106.
    const struct {
        int32_t volume;
        const char* line;
    } cases[] = {{128, "VOLUME: 100%"}, {120, "VOLUME: 93%"}, {64, "VOLUME: 50%"},
                 {8, "VOLUME: 6%"},     {0, "VOLUME: 0%"},    {136, "VOLUME: 106%"},
                 {124, "VOLUME: 96%"}};
    for (auto c : cases)
        EXPECT_EQ(volumeLine(c.volume), c.line) << c.volume;
}

} // namespace
