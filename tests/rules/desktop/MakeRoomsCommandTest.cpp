// The room maker's command line: the four options read whole, each bad value named.
#include "desktop/files/MakeRoomsCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the words by value so that the program's name can go in front, where argv[0] stands; the
// tests list only what a player types after it.
MakeRoomsCommand parse(std::vector<const char*> words) {
    words.insert(words.begin(), "pentacove");
    return parseMakeRoomsCommand(int(words.size()), words.data());
}

TEST(MakeRoomsCommand, ReadsTheFourOptionsInAnyOrderAndEitherForm) {
    // Mixes the joined form with the two-word form. The seed is the largest unsigned 64-bit value,
    // which a signed or narrower reading would not hold.
    MakeRoomsCommand command = parse({"--seed=18446744073709551615", "--difficulty", "5",
                                      "--make-rooms", "out.txt", "--count=36"});
    EXPECT_TRUE(command.asked);
    EXPECT_EQ(command.error, "");
    EXPECT_EQ(command.file, "out.txt");
    EXPECT_EQ(command.count, 36);
    EXPECT_EQ(command.seed, 18446744073709551615ULL);
    EXPECT_EQ(command.difficulty, 5);
}

TEST(MakeRoomsCommand, IsNotAskedWithoutItsOption) {
    // Other options are no concern of this parser until --make-rooms is among them; the table
    // below shows --window refused once it is.
    EXPECT_FALSE(parse({"--window", "--scale", "2"}).asked);
    EXPECT_FALSE(parse({}).asked);
}

TEST(MakeRoomsCommand, NamesEachBadValue) {
    struct Case {
        std::vector<const char*> words;
        const char* error;
    };
    // The numbers sit just outside their ranges: 0 and 37 around 1 to 36, 6 above 5, and a seed
    // one past the largest. '3x' shows that a value must be a number to its last character. A row
    // that omits or misspells something is otherwise complete, so just one complaint fits.
    const Case cases[] = {
        {{"--make-rooms", "a", "--count", "0", "--seed", "1", "--difficulty", "1"},
         "--count must be a number from 1 to 36, not '0'"},
        {{"--make-rooms", "a", "--count", "37", "--seed", "1", "--difficulty", "1"},
         "--count must be a number from 1 to 36, not '37'"},
        {{"--make-rooms", "a", "--count", "3", "--seed", "-1", "--difficulty", "1"},
         "--seed must be a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--make-rooms", "a", "--count", "3", "--seed", "18446744073709551616", "--difficulty",
          "1"},
         "--seed must be a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'"},
        {{"--make-rooms", "a", "--count", "3", "--seed", "1", "--difficulty", "6"},
         "--difficulty must be a number from 1 to 5, not '6'"},
        {{"--make-rooms", "a", "--count", "3x", "--seed", "1", "--difficulty", "2"},
         "--count must be a number from 1 to 36, not '3x'"},
        {{"--make-rooms", "a", "--count", "3", "--difficulty", "2"},
         "--make-rooms needs --count, --seed and --difficulty"},
        {{"--make-rooms", "a", "--count", "3", "--seed", "1", "--difficulty"},
         "option '--difficulty' needs a value"},
        {{"--make-rooms", "a", "--window", "x", "--seed", "1", "--difficulty", "2"},
         "unknown option '--window' with --make-rooms"},
        {{"--make-rooms", "a", "stray", "--count", "3", "--seed", "1", "--difficulty", "2"},
         "unexpected 'stray'"},
        {{"--make-rooms=", "--count", "3", "--seed", "1", "--difficulty", "2"},
         "--make-rooms needs a file name"},
    };
    for (const Case& c : cases) {
        MakeRoomsCommand command = parse(c.words);
        // A bad value still counts as asking, so the caller can tell a mistaken request from a
        // command line that never wanted rooms.
        EXPECT_TRUE(command.asked);
        // The whole text is compared, so a changed wording, range or quoted value in the parser
        // needs the same change in the table.
        EXPECT_EQ(command.error, c.error);
    }
}

} // namespace
