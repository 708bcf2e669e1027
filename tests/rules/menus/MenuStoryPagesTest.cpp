// Story texts per room number, their pages and the typewriter pace.
#include "menus/StoryPages.h"
#include "menus/StoryTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Follows a story from a room number to the characters shown: storyTextFor picks the text's index
// or gives -1, splitPages cuts the text at each '$' into a StoryPages store, and Typewriter counts
// how much of a page is visible. The store is reused from one split to the next, so each split has
// to set its pages and lastPage afresh.
TEST(StoryTexts, RoomNumbersTellTheirStory) {
    const struct {
        int32_t roomNumber;
        int text;
    } cases[] = {{0, 0},  {11, 1},  {12, 2},  {35, 3},  {36, 4},  {1, -1},
                 {5, -1}, {10, -1}, {13, -1}, {34, -1}, {37, -1}, {-1, -1}};
    for (auto c : cases)
        EXPECT_EQ(storyTextFor(c.roomNumber), c.text) << c.roomNumber;
}

TEST(StoryTexts, LastStoryRevealsTheRoomSelectWordInLowerCase) {
    // The word is the lower-case form of passwordTable[0], so the two have to change together.
    std::string last = storyTexts[4];
    EXPECT_NE(last.find("'rusk'"), std::string::npos);
}

TEST(StoryPages, TextsSplitIntoTheirPages) {
    auto pages = std::make_unique<StoryPages>();
    // lastPage is an index, not a count: 1 means two pages and 0 a single one.
    const int expectedLastPage[5] = {1, 1, 1, 2, 0};
    for (int text = 0; text < 5; ++text) {
        splitPages(storyTexts[text], *pages);
        EXPECT_EQ(pages->lastPage, expectedLastPage[text]) << text;
        for (int page = 0; page <= pages->lastPage; ++page) {
            EXPECT_EQ(std::strchr(pages->pages[page], '$'), nullptr);
            EXPECT_GT(std::strlen(pages->pages[page]), 0u);
        }
    }
}

TEST(StoryPages, PagesKeepTheirLinesAndEmptyLines) {
    auto pages = std::make_unique<StoryPages>();
    splitPages(storyTexts[3], *pages);
    // Line breaks stay inside a page, and a doubled one gives an empty line; only '$' ends a page.
    EXPECT_STREQ(pages->pages[1],
                 "Here's another square block!\nTake the square block, and try\nit for the last "
                 "level!");
    EXPECT_STREQ(pages->pages[2], "It looks simple, but there are\n16146 configurations!\n\nHey "
                                  "dude, you're on it again.");
}

TEST(StoryPages, EdgesOfThePageStore) {
    auto pages = std::make_unique<StoryPages>();
    // A lone '$' has an empty page on each side, so the last index is 1.
    splitPages("$", *pages);
    EXPECT_EQ(pages->lastPage, 1);
    EXPECT_STREQ(pages->pages[0], "");
    EXPECT_STREQ(pages->pages[1], "");

    // More pages than the store holds: the last page a turn can reach is the store's last.
    const struct {
        int dollars;
        int32_t lastPage;
    } pageCounts[] = {{98, 98}, {99, 99}, {100, 99}, {150, 99}};
    // With n dollars, "end" is page n. 99 puts it on the store's last page; with 100 it would be
    // page 100 and is dropped, which leaves the empty page 99 as the last.
    for (auto c : pageCounts) {
        splitPages((std::string(c.dollars, '$') + "end").c_str(), *pages);
        EXPECT_EQ(pages->lastPage, c.lastPage) << c.dollars << " pages";
        EXPECT_STREQ(pages->pages[pages->lastPage], c.dollars < 100 ? "end" : "");
    }

    // A page keeps 254 characters. The rest of the 400 is skipped up to the '$', so the next page
    // still begins with "ok".
    std::string tooLong(400, 'x');
    splitPages((tooLong + "$ok").c_str(), *pages);
    EXPECT_EQ(std::strlen(pages->pages[0]), 254u);
    EXPECT_STREQ(pages->pages[1], "ok");
}

TEST(StoryPages, TypewriterShowsOneCharacterEverySecondFrame) {
    // The count is half the frames, rounded down and capped at the page's length: 9 frames show 4
    // characters, and 100 frames stop at 10.
    const struct {
        int frames;
        int32_t pageLength;
        int32_t shown;
    } cases[] = {{0, 10, 0}, {1, 10, 0},   {2, 10, 1},    {3, 10, 1},
                 {9, 10, 4}, {20, 10, 10}, {100, 10, 10}, {4, 0, 0}};
    for (auto c : cases) {
        Typewriter typewriter;
        for (int frame = 0; frame < c.frames; ++frame)
            typewriter.advance(c.pageLength);
        EXPECT_EQ(typewriter.shown, c.shown) << c.frames << " frames";
    }
}

TEST(StoryPages, RestartedTypewriterBeginsAgain) {
    Typewriter typewriter;
    // Seven is odd on purpose for this check: if the restart kept the half-finished pair of
    // frames, the next advance would already show a character.
    for (int frame = 0; frame < 7; ++frame)
        typewriter.advance(50);
    typewriter.restart();
    typewriter.advance(50);
    EXPECT_EQ(typewriter.shown, 0);
    typewriter.advance(50);
    EXPECT_EQ(typewriter.shown, 1);
}

} // namespace
