// The font and the pictures together, at the positions the screens draw them: texts stay on
// their light grounds and clear of each other, cursors sit beside their entries.
#include <sstream>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "PictureProbe.h"
#include "app/CreditsScreen.h"
#include "menus/OptionsLines.h"
#include "menus/StoryTexts.h"

namespace {

// Splits at each separator and keeps empty parts, because a part's index later decides its row on
// screen. An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    // getline reports no empty part after a final separator, so it is added here: "a$" split at
    // '$' gives "a" and "".
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

// Every ink pixel of the text lies on a ground light enough for black text.
void expectOnLightGround(const Coverage& text, SDL_Surface* ground, const std::string& what) {
    // Text and ground are read at the same coordinates, so the ground must be a full 320 by 240
    // picture drawn at the screen's origin.
    int dark = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (text.at(x, y)) dark += colourAt(ground, x, y).luma() < 140;
    EXPECT_EQ(dark, 0) << what << " has ink on a dark ground";
    // Text without a single pixel would pass the darkness check, so it has to fail here.
    EXPECT_GT(text.count(), 0) << what << " drew nothing";
    const auto b = text.bounds();
    EXPECT_TRUE(b[0] >= 0 && b[2] < 320 && b[3] < 240) << what << " leaves the screen";
}

// The visible pixels of a picture drawn at (x, y). A missing file is recorded as a failure, but
// the test continues with an empty coverage, which touches nothing. EXPECT is used since ASSERT
// cannot leave a function that returns a value.
Coverage picturePixels(const char* name, int x, int y) {
    Coverage c;
    SurfacePtr s = loadPicture(std::string("./graphics/") + name);
    EXPECT_TRUE(s) << name;
    if (s) c.addPicture(s.get(), x, y);
    return c;
}

} // namespace

TEST_F(GameFont, StoryPagesStayOnTheOldMansPanelAndClearOfTheFairy) {
    SurfacePtr oldMan = loadPicture("./graphics/oldman.png");
    ASSERT_TRUE(oldMan);
    const Coverage fairy = picturePixels("kol-fairy.png", 240, 175);
    const int skip = TTF_FontLineSkip(font) + 5;
    for (int t = 0; t < 5; ++t)
        for (const std::string& page : split(storyTexts[t], '$')) {
            // Each page collects its own ink, as pages split at '$' are drawn from the same top
            // line and would otherwise overlay each other.
            Coverage ink;
            const auto lines = split(page, '\n');
            for (size_t i = 0; i < lines.size(); ++i)
                if (!lines[i].empty()) {
                    SurfacePtr s = renderText(font, lines[i]);
                    ASSERT_TRUE(s);
                    ink.addText(s.get(), 50, 50 + static_cast<int>(i) * skip);
                }
            expectOnLightGround(ink, oldMan.get(), "story page \"" + page.substr(0, 20) + "\"");
            EXPECT_FALSE(ink.touches(fairy));
        }
}

TEST_F(GameFont, CreditsAndHeadingFitThePaper) {
    SurfacePtr paper = loadPicture("./graphics/paper.png");
    ASSERT_TRUE(paper);
    const auto lines = split(creditsText, '\n');
    // Ten lines is the number for which the line skip test proves that the text ends within the
    // screen; a trailing newline in the text would count as one more line.
    EXPECT_EQ(lines.size(), 10u);
    Coverage ink;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) {
            SurfacePtr s = renderText(font, lines[i]);
            ink.addText(s.get(), 30, 40 + static_cast<int>(i) * TTF_FontLineSkip(font));
        }
    // The style belongs to the shared font, not to one call, so it is set just for the heading and
    // put back afterwards.
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    Coverage heading = textCoverage(font, "CREDITS", 128, 20);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    expectOnLightGround(ink, paper.get(), "credits");
    expectOnLightGround(heading, paper.get(), "credits heading");
    EXPECT_FALSE(ink.touches(heading));
}

TEST_F(GameFont, RoomLabelsAndTheirCursorDoNotTouch) {
    std::vector<Coverage> labels;
    // Labels fill three columns 82 apart and twelve rows 14 apart. Index 7, "Room 8", falls in
    // column 1 of row 2, at (132, 68).
    for (int i = 0; i < 36; ++i)
        labels.push_back(textCoverage(font, "Room " + std::to_string(i + 1), 50 + 82 * (i % 3),
                                      40 + 14 * (i / 3)));
    for (int i = 0; i < 36; ++i) {
        // Looking only right and down meets each side-by-side or stacked pair once. The last
        // column is skipped because its next index starts a new row at the left.
        if (i % 3 < 2) {
            EXPECT_FALSE(labels[i].touches(labels[i + 1])) << "Room " << i + 1 << " and the next";
        }
        if (i + 3 < 36) {
            EXPECT_FALSE(labels[i].touches(labels[i + 3])) << "Room " << i + 1 << " and below";
        }
    }
    SurfacePtr paper = loadPicture("./graphics/paper.png");
    ASSERT_TRUE(paper);
    for (int i = 0; i < 36; ++i) {
        // The cursor is drawn 52 pixels right of its label's start and 2 below it, in the gap
        // before the next column. For room 1 that is x 102, with room 2 starting at x 132, so it
        // is compared with all labels and not just its own.
        const Coverage cursor = picturePixels("select.png", 102 + 82 * (i % 3), 42 + 14 * (i / 3));
        for (int j = 0; j < 36; ++j)
            EXPECT_FALSE(cursor.touches(labels[j]))
                << "cursor at room " << i + 1 << " on room " << j + 1;
        expectOnLightGround(labels[i], paper.get(), "Room " + std::to_string(i + 1));
    }
}

TEST_F(GameFont, LetterGridCursorMarksEachLetterWithoutCoveringOne) {
    const char* rows[] = {"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ"};
    std::vector<Coverage> letters;
    // The letters are kept twice: one by one to measure a cursor against its own letter, and
    // merged to test it against the whole grid at once.
    Coverage all;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; rows[r][c]; ++c) {
            letters.push_back(
                textCoverage(font, std::string(1, rows[r][c]), 50 + 35 * c, 75 + 35 * r));
            SurfacePtr s = renderText(font, std::string(1, rows[r][c]));
            all.addText(s.get(), 50 + 35 * c, 75 + 35 * r);
        }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; rows[r][c]; ++c) {
            // The cursor steps by 36 where the letters step by 35, so its offset grows along the
            // grid: none at A, but 6 pixels right at G, where the letter is drawn at x 260 and the
            // cursor at 266.
            const Coverage cursor = picturePixels("select.png", 50 + 36 * c, 75 + 36 * r);
            EXPECT_FALSE(cursor.touches(all)) << "cursor on " << rows[r][c] << " covers a letter";
            // The rows before the last hold seven letters each, so row r starts at index 7 * r in
            // the flat list; V, in row 3, is index 21.
            const auto mark = cursor.bounds(), letter = letters[r == 0 ? c : 7 * r + c].bounds();
            EXPECT_LT(mark[0] - letter[2], 12) << "cursor far from " << rows[r][c];
            // Two row ranges overlap when each starts no later than the other ends, so one shared
            // row is enough to count as level.
            EXPECT_TRUE(mark[1] <= letter[3] && mark[3] >= letter[1])
                << "cursor beside " << rows[r][c];
        }
    // W and M are wide letters, which makes four of them a demanding sample for the typed word
    // above the grid.
    Coverage entry = textCoverage(font, "WMWM", 160 - 15, 37);
    EXPECT_FALSE(entry.touches(all)) << "the typed word runs into the first row";
}

TEST_F(GameFont, OptionsLinesAndCursorStayApart) {
    const std::string lines[] = {soundLine(false), musicLine(false), volumeLine(128)};
    Coverage texts[3];
    // Lines are 20 apart from y 40, and each cursor is drawn 2 pixels below the top of its line,
    // 25 pixels to the left.
    for (int i = 0; i < 3; ++i)
        texts[i] = textCoverage(font, lines[i], 125, 40 + 20 * i);
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    Coverage heading = textCoverage(font, "OPTIONS", 135, 20);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    EXPECT_FALSE(heading.touches(texts[0]));
    for (int i = 0; i < 3; ++i) {
        if (i < 2) {
            EXPECT_FALSE(texts[i].touches(texts[i + 1]));
        }
        const Coverage cursor = picturePixels("optionsselect.png", 100, 42 + 20 * i);
        EXPECT_FALSE(cursor.touches(texts[i])) << lines[i];
        const auto mark = cursor.bounds(), text = texts[i].bounds();
        EXPECT_TRUE(mark[1] <= text[3] && mark[3] >= text[1]) << "cursor level with " << lines[i];
    }
}

// The entries are part of the title picture and not rendered text, so the test looks for bright
// pixels instead of comparing coverages, and needs no font.
TEST(TitlePicture, EachEntryIsPaintedJustRightOfItsCursorStop) {
    SurfacePtr title = loadPicture("./graphics/title.png");
    SurfacePtr cursor = loadPicture("./graphics/titleselector.png");
    ASSERT_TRUE(title && cursor);
    for (int y : {66, 100, 136, 175}) {
        int bright = 0;
        // The strip searched is as tall as the cursor and 39 columns wide, starting one column
        // clear of the cursor's right edge.
        for (int yy = y; yy < y + cursor->h; ++yy)
            for (int x = 71 + cursor->w + 1; x < 71 + cursor->w + 40; ++x)
                bright += colourAt(title.get(), x, yy).luma() >= 200;
        EXPECT_GT(bright, 20) << "no entry beside the cursor at y " << y;
    }
}
