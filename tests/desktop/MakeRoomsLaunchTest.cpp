// `pentacove --make-rooms` and `--daily-map` through the game's own way in: the pack written
// is the same bytes each time and passes --check-rooms, the day's room prints as a pack, and a
// bad command ends with status 2 before anything starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/DailyMapCommand.h"
#include "desktop/Launch.h"
#include "puzzle/maker/DailyRoom.h"
#include "support/Harness.h"
#include "support/LaunchWords.h"

namespace {

// The fixed seed makes the two runs comparable: the second launch writes over the same file, and
// its bytes must equal those saved from the first.
TEST(MakeRoomsLaunch, WritesTheSamePackEachTimeAndItChecksWhole) {
    TempRunDir dir;
    std::string output;
    const std::vector<std::string> make = {"--make-rooms", "made.txt", "--count",      "4",
                                           "--seed",       "77",       "--difficulty", "2"};
    ASSERT_EQ(launchWithWords(make, output), 0);
    EXPECT_EQ(output, ""); // its one line goes to standard error
    std::string first = dir.readFile("made.txt");
    ASSERT_EQ(launchWithWords(make, output), 0);
    EXPECT_EQ(dir.readFile("made.txt"), first);
    // The title carries the difficulty that was asked for, and the first line is the one a pack
    // needs to be read at all.
    EXPECT_EQ(first.rfind("pentacove rooms 1\ntitle: Made rooms, difficulty 2\n", 0), 0u);
    EXPECT_EQ(launchWithWords({"--check-rooms", "made.txt"}, output), 0);
    std::vector<std::string> lines;
    // Splits the output at each newline. For "a\nb\n" it takes "a" from 0 to 1, moves the start to
    // 2, takes "b", and stops when no newline is left. Text after the last newline would not be
    // counted as a line.
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(output.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u) << output;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Rooms are numbered from 1 while the index starts at 0. The space after the number keeps
        // room 1 from matching room 10.
        std::string start = "room " + std::to_string(i + 1) + " ok: ";
        EXPECT_EQ(lines[i].compare(0, start.size(), start), 0) << lines[i];
        // The two numbers are left open, because they depend on the rooms the maker happens to
        // find for this seed.
        EXPECT_NE(lines[i].find(" coverings, difficulty "), std::string::npos) << lines[i];
    }
}

// The two packs the build makes are found by their names alone, and every room of them checks.
TEST(MakeRoomsLaunch, TheShippedPacksAreFoundByName) {
    TempRunDir dir;
    // The packs are copied into a fresh data directory, so the lookup by name is tested against a
    // rooms folder holding just these two.
    std::filesystem::create_directory(dir.path() + "/rooms");
    for (const char* name : {"easy", "hard"}) {
        std::ifstream shipped(std::string(RUN_DIR) + "/rooms/" + name + ".txt");
        std::stringstream text;
        text << shipped.rdbuf();
        // A pack that was not built reads as empty text, and the test stops here instead of
        // failing later with a confusing message.
        ASSERT_FALSE(text.str().empty()) << name;
        dir.writeFile(std::string("rooms/") + name + ".txt", text.str());
    }
    for (const char* name : {"easy", "hard"}) {
        std::string output;
        // The bare word "easy" has to lead to rooms/easy.txt under the directory given with
        // --data. Status 0 also means that no room of the pack was refused.
        EXPECT_EQ(launchWithWords({"--data", dir.path(), "--check-rooms", name}, output), 0)
            << name << "\n"
            << output;
        // Finding room 36 and no room 37 fixes the size of each pack at 36 rooms.
        EXPECT_NE(output.find("room 36 ok: "), std::string::npos) << name << "\n" << output;
        EXPECT_EQ(output.find("room 37"), std::string::npos) << name;
    }
    std::string output;
    EXPECT_EQ(launchWithWords({"--data", dir.path(), "--check-rooms", "none"}, output), 2);
    // The message repeats the word as it was typed, without the folder or the ending that the
    // lookup adds.
    EXPECT_EQ(output, "none: no such file\n");
}

TEST(MakeRoomsLaunch, ABadCommandWritesNothing) {
    TempRunDir dir;
    std::string output;
    // A count of 40 is refused, though 4 passes with the same difficulty above. The second command
    // leaves out --difficulty, which has no default to fall back on.
    EXPECT_EQ(launchWithWords(
                  {"--make-rooms", "made.txt", "--count", "40", "--seed", "1", "--difficulty", "2"},
                  output),
              2);
    // Checked after each command, so a file left by the first cannot be blamed on the second.
    EXPECT_FALSE(dir.exists("made.txt"));
    EXPECT_EQ(launchWithWords({"--make-rooms", "made.txt", "--count", "1", "--seed", "1"}, output),
              2);
    EXPECT_FALSE(dir.exists("made.txt"));
}

TEST(MakeRoomsLaunch, PrintsTheDaysRoomAsAPack) {
    std::string output;
    EXPECT_EQ(launchWithWords({"--daily-map", "2027-01-04"}, output), 0);
    CalendarDate monday{2027, 1, 4};
    // The command must print exactly what the library function returns for that date, with nothing
    // before or after it.
    EXPECT_EQ(output, dailyRoomPack(monday));
    EXPECT_NE(output.find("; the room of 2027-01-04 (Monday): "), std::string::npos) << output;
    // An impossible date, no date, and another option after or before the command, the last with
    // the date joined by an equals sign.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--daily-map", "2027-02-30"},
                                               {"--daily-map"},
                                               {"--daily-map", "2027-01-04", "--window"},
                                               {"--window", "--daily-map=2027-01-04"}}) {
        EXPECT_EQ(launchWithWords(bad, output), 2) << bad.back();
        // The string still held the printed pack when the loop began, so this also depends on each
        // launch replacing it.
        EXPECT_EQ(output, "") << bad.back();
    }
}

// The launch tests see only a status and an empty output, so the wording of the errors is checked
// on the parser directly.
TEST(MakeRoomsLaunch, DailyMapNamesWhatIsWrong) {
    struct Case {
        std::vector<const char*> words;
        const char* error;
    };
    // A two-digit year is refused like a day that does not exist, and the message quotes the word
    // given. The last row is a good command, for which the error stays empty.
    const Case cases[] = {
        {{"--daily-map", "2027-02-30"},
         "--daily-map needs a real date as YYYY-MM-DD, not '2027-02-30'"},
        {{"--daily-map=27-01-04"}, "--daily-map needs a real date as YYYY-MM-DD, not '27-01-04'"},
        {{"--daily-map"}, "--daily-map takes one date and no other option"},
        {{"--scale", "2", "--daily-map", "2027-01-04"},
         "--daily-map takes one date and no other option"},
        {{"--daily-map=2027-01-04"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> words = c.words;
        // The parser expects an argument list as main gets it, with the program's name first, so
        // the name is put in front of a copy of the row.
        words.insert(words.begin(), "pentacove");
        DailyMapCommand command = parseDailyMapCommand(int(words.size()), words.data());
        // Holds for the faulty commands too: the parser reports that a daily map was wanted even
        // when it cannot give one, and the error says why.
        EXPECT_TRUE(command.asked);
        EXPECT_EQ(command.error, c.error);
    }
}

} // namespace
