// The command line: every option into its field, and one exact line for each bad one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/files/CommandLine.h"

namespace {
// Feeds word lists to parseCommandLine as a real argument array and checks the CommandLine that
// comes back: first its action, then the option fields of a good line or the error text of a bad
// one. The helper below puts the program name in front, so the cases list just the words a player
// would type. Each call builds its own array, so a case shares nothing with the next on the test's
// side.
CommandLine parse(std::vector<std::string> words) {
    words.insert(words.begin(), "pentacove");
    std::vector<char*> argv;
    // The pointers go straight into the strings of words, so the program name has to be inserted
    // before this loop: a later insert could move the strings and leave argv dangling.
    for (std::string& word : words)
        argv.push_back(word.data());
    // The closing null ends the array as main's argv ends, and the count leaves it out: with no
    // words, argc is 1 and argv[1] is null.
    argv.push_back(nullptr);
    return parseCommandLine(int(words.size()), argv.data());
}

TEST(CommandLine, OptionsFillTheirFields) {
    CommandLine none = parse({});
    EXPECT_EQ(none.action, CommandLineAction::Run);
    EXPECT_EQ(none.options.windowMode, WindowMode::Default);
    // Zero lies outside the accepted 1 to 8, so it can stand for a scale that was not given.
    EXPECT_EQ(none.options.scale, 0);

    // One line mixes values in the next word with values after an equals sign, and puts flags
    // between them, so a flag that swallowed its neighbour would show in a later field.
    CommandLine all = parse({"--fullscreen", "--scale", "4", "--data=/d", "--settings", "s.dat",
                             "--replay", "r.replay", "--no-pause-on-focus-loss", "--write-controls",
                             "--force", "--rooms", "p.txt", "--check-rooms=q.txt"});
    ASSERT_EQ(all.action, CommandLineAction::Run) << all.error;
    const CommandLineOptions& o = all.options;
    EXPECT_EQ(o.windowMode, WindowMode::Fullscreen);
    EXPECT_EQ(o.scale, 4);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.settingsFile, "s.dat");
    EXPECT_EQ(o.replayFile, "r.replay");
    EXPECT_TRUE(o.noPauseOnFocusLoss && o.writeControls && o.force);
    EXPECT_EQ(o.roomsFile, "p.txt");
    EXPECT_EQ(o.checkRoomsFile, "q.txt");

    // The day's room: today's, or the date after it as one word or two.
    const struct {
        std::vector<std::string> words;
        const char* date;
    } days[] = {{{"--daily"}, ""},
                {{"--daily", "2027-01-03"}, "2027-01-03"},
                {{"--daily=2024-02-29", "--window"}, "2024-02-29"},
                {{"--daily", "--window"}, ""}};
    // The value of --daily is optional: in the last row the next word is an option, so the date
    // stays empty and the line still runs. 29 February 2024 passes because that is a leap year.
    for (const auto& day : days) {
        CommandLine line = parse(day.words);
        ASSERT_EQ(line.action, CommandLineAction::Run) << line.error;
        EXPECT_TRUE(line.options.daily);
        EXPECT_EQ(line.options.dailyDate, day.date);
    }
    // An empty date means today's room, so this flag is what tells that apart from a line without
    // --daily.
    EXPECT_FALSE(none.options.daily);

    // Of options that set the same field, the last one wins: windowed here, and 8 rather than 1
    // below.
    EXPECT_EQ(parse({"--fullscreen", "--window"}).options.windowMode, WindowMode::Windowed);
    EXPECT_EQ(parse({"--scale=1", "--scale=8"}).options.scale, 8);
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_EQ(parse({"--help"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(parse({"-h"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(parse({"--version"}).action, CommandLineAction::ShowVersion);
    // Help wins even when --version comes first.
    EXPECT_EQ(parse({"--version", "--help"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(versionText(), std::string("pentacove ") + PENTACOVE_VERSION + "\n");
    // Every option of the table is in the usage.
    for (const char* name :
         {"--fullscreen", "--window", "--scale N", "--data DIR", "--settings FILE", "--replay FILE",
          "--no-pause-on-focus-loss", "--write-controls", "--force", "--rooms", "--check-rooms",
          "--daily", "--help", "--version"})
        EXPECT_NE(usageText().find(name), std::string::npos) << name;
}

// A required value is the next word even if it starts with a dash, so "--scale -2" fails on its
// range, not as an unknown option. A missing value and an empty one get different messages, and a
// flag given a value, as in "--help=yes", counts as unknown.
TEST(CommandLine, BadOptionsAndValuesAreNamed) {
    const struct {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help=yes"}, "unknown option '--help'"},
        {{"--scale"}, "option '--scale' needs a value"},
        {{"--window", "--data"}, "option '--data' needs a value"},
        {{"--scale", "0"}, "--scale takes a whole number from 1 to 8, not '0'"},
        {{"--scale", "9"}, "--scale takes a whole number from 1 to 8, not '9'"},
        {{"--scale=3x"}, "--scale takes a whole number from 1 to 8, not '3x'"},
        {{"--scale", "-2"}, "--scale takes a whole number from 1 to 8, not '-2'"},
        {{"--scale="}, "--scale takes a whole number from 1 to 8, not ''"},
        {{"--scale", "1000000000003"},
         "--scale takes a whole number from 1 to 8, not '1000000000003'"},
        {{"--data", ""}, "option '--data' needs a value that is not empty"},
        {{"--data="}, "option '--data' needs a value that is not empty"},
        {{"--settings", ""}, "option '--settings' needs a value that is not empty"},
        {{"--replay="}, "option '--replay' needs a value that is not empty"},
        {{"--rooms"}, "option '--rooms' needs a value"},
        {{"--check-rooms="}, "option '--check-rooms' needs a value that is not empty"},
        {{"--daily", "2027-02-30"}, "--daily takes a date as YYYY-MM-DD, not '2027-02-30'"},
        {{"--daily=3/1/2027"}, "--daily takes a date as YYYY-MM-DD, not '3/1/2027'"},
        {{"--daily="}, "--daily takes a date as YYYY-MM-DD, not ''"},
        {{"levels"}, "unexpected argument 'levels'"},
        {{"--window", "extra", "--fullscreen"}, "unexpected argument 'extra'"},
    };
    for (const auto& c : cases) {
        CommandLine line = parse(c.words);
        // The label is the row's first word, which is not the faulty one in rows that open with
        // --window.
        EXPECT_EQ(line.action, CommandLineAction::Fail) << c.words[0];
        EXPECT_EQ(line.error, c.error) << c.words[0];
    }
    // A failed parse leaves nothing behind for the next one.
    EXPECT_EQ(parse({"--scale", "2"}).options.scale, 2);
}
} // namespace
