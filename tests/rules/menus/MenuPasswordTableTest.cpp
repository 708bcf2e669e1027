// The password words: their form, their distinctness and the lookup.
#include "menus/PasswordTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

// Checks the form of the table's words first and then looks them up with findPassword, which gives
// a word's index or -1. The lookup test relies on the words being distinct: a repeated word could
// be found at only one of its places.
TEST(PasswordTable, EveryEntryIsFourUpperCaseLettersAndUnique) {
    std::set<std::string> seen;
    for (const char* word : passwordTable) {
        ASSERT_EQ(std::strlen(word), 4u) << word;
        // isupper needs a value in unsigned char's range, hence the cast.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(std::isupper((unsigned char)word[i])) << word;
        EXPECT_TRUE(seen.insert(word).second) << "repeated " << word;
    }
    EXPECT_STREQ(passwordTable[0], "RUSK");
}

TEST(PasswordTable, EveryEntryIsFoundAtItsOwnIndex) {
    for (int index = 0; index < 36; ++index)
        EXPECT_EQ(findPassword(passwordTable[index]), index);
}

TEST(PasswordTable, OtherWordsAreRefused) {
    // "RUSKA" and "RUS" show that a shared beginning isn't a match.
    const char* refused[] = {"rusk", "Rusk", "AAAA", "    ", "RUS", "RUSKA", ""};
    for (const char* word : refused)
        EXPECT_EQ(findPassword(word), -1) << '"' << word << '"';
}

} // namespace
