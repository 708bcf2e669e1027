// desktop.cfg: the window's scale and fullscreen, read back as written; bad lines skipped.
#include <gtest/gtest.h>

#include "desktop/files/DesktopConfig.h"

namespace {
// Checks the desktop settings text in both directions: a config turned into text and parsed again
// must come back equal with no problems, and a faulty line must be reported without disturbing its
// neighbours. Problems are collected in a vector that the caller passes in, each starting with its
// line number.
TEST(DesktopConfig, ReadsBackWhatItWrites) {
    // Covers both ends of the scale, 0 and 8, and both fullscreen values.
    for (DesktopConfig config :
         {DesktopConfig{0, false}, DesktopConfig{2, true}, DesktopConfig{8, false}}) {
        std::vector<std::string> problems;
        DesktopConfig read = parseDesktopConfig(desktopConfigText(config), problems);
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(read.scale, config.scale);
        EXPECT_EQ(read.fullscreen, config.fullscreen);
    }
}

TEST(DesktopConfig, ABadLineIsSkippedAndTheRestKept) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"scale = 9", "2: scale is a whole number from 1 to 8 or 'fit', not '9'"},
        {"scale = 3x", "2: scale is a whole number from 1 to 8 or 'fit', not '3x'"},
        {"fullscreen = maybe", "2: fullscreen is 'yes' or 'no', not 'maybe'"},
        {"colour = blue", "2: unknown setting 'colour'"},
        {"scale 3", "2: expected 'name = value'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        DesktopConfig read = parseDesktopConfig(
            std::string("scale = 4\n") + c.line + "\nfullscreen = yes\n", problems);
        // Stops here if the count is wrong, because the next line indexes the first problem.
        ASSERT_EQ(problems.size(), 1u) << c.line;
        EXPECT_EQ(problems[0], c.problem);
        EXPECT_EQ(read.scale, 4) << c.line;
        EXPECT_TRUE(read.fullscreen) << c.line;
    }
}
} // namespace
