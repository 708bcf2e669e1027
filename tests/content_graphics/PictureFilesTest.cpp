// Every picture the game loads exists, decodes, has the size its screen needs and keeps
// magenta for the transparent pixels of keyed pictures only.
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "PictureProbe.h"

namespace {

// Size rule of one picture: exact width and height, or 0 for "up to max".
struct PictureSpec {
    int width, height;       // exact size, 0 = free
    int maxWidth, maxHeight; // limits when the size is free
    bool keyed;
};

std::map<std::string, PictureSpec> pictureTable() {
    std::map<std::string, PictureSpec> t;
    for (int n = 1; n <= 13; ++n)
        t["block" + std::to_string(n) + ".png"] = {12, 12, 0, 0, false};
    for (int n = 1; n <= 7; ++n)
        t["border" + std::to_string(n) + ".png"] = {12, 12, 0, 0, true};
    // The gifts fall from above the screen onto the figure's head at y 167.
    for (int n = 1; n <= 10; ++n)
        t["stageblock" + std::to_string(n) + ".png"] = {0, 0, 64, 60, true};
    for (const char* name :
         {"roombackground.png", "betweenstage.png", "betweenstagelevel1.png", "title.png",
          "paper.png", "oldman.png", "sdlpowered.png", "harrowdane.png"})
        t[name] = {320, 240, 0, 0, false};
    t["stageclearkader.png"] = {0, 0, 248, 131, true}; // drawn at (36, 109)
    t["hand.png"] = {0, 0, 16, 16, true};
    t["bridge.png"] = {0, 0, 209, 52, true}; // drawn at (111, 188)
    t["kol-player.png"] = {437, 28, 0, 0, true};
    t["kol-shadow.png"] = {0, 0, 23, 8, true};
    t["kol-cloud.png"] = {60, 28, 0, 0, true};
    t["kol-smallcloud.png"] = {30, 14, 0, 0, true};
    t["spaceship.png"] = {32, 0, 0, 24, true};
    t["kol-fairy.png"] = {36, 22, 0, 0, true};
    t["titleselector.png"] = {0, 0, 22, 33, true}; // at x 71, entries 34 apart
    t["optionsselect.png"] = {0, 0, 24, 19, true}; // at x 100, text at x 125, 20 apart
    t["select.png"] = {0, 0, 30, 13, true};        // room labels 14 apart
    return t;
}

// Every "./graphics/..." name in the game's sources, with %d expanded over its numbers.
std::set<std::string> picturesNamedInSources() {
    const std::map<std::string, int> numbered{
        {"block%d.png", 13}, {"border%d.png", 7}, {"stageblock%d.png", 10}};
    std::set<std::string> names;
    const std::regex literal(R"(\./graphics/([A-Za-z0-9_%\-]+\.png))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
            const std::string name = (*m)[1];
            const size_t percent = name.find("%d");
            if (percent == std::string::npos) {
                names.insert(name);
                continue;
            }
            auto count = numbered.find(name);
            EXPECT_NE(count, numbered.end()) << "no known numbers for " << name;
            if (count == numbered.end()) continue;
            for (int n = 1; n <= count->second; ++n)
                names.insert(name.substr(0, percent) + std::to_string(n) +
                             name.substr(percent + 2));
        }
    }
    return names;
}

int magentaPixels(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            n += colourAt(s, x, y).isMagenta();
    return n;
}

} // namespace

TEST(PictureFiles, EveryPictureTheSourcesLoadIsInTheTable) {
    const auto table = pictureTable();
    const auto named = picturesNamedInSources();
    EXPECT_GE(named.size(), 20u) << "the scan found too few picture names under " SOURCE_DIR "/src";
    for (const auto& name : named)
        EXPECT_TRUE(table.count(name)) << name << " is loaded but not checked";
}

TEST(PictureFiles, EachDecodesWithTheSizeItsScreenNeeds) {
    for (const auto& [name, expected] : pictureTable()) {
        SCOPED_TRACE(name);
        SurfacePtr s = loadPicture("./graphics/" + name);
        ASSERT_TRUE(s) << IMG_GetError();
        if (expected.width) {
            EXPECT_EQ(s->w, expected.width);
        }
        if (expected.height) {
            EXPECT_EQ(s->h, expected.height);
        }
        if (expected.maxWidth) {
            EXPECT_LE(s->w, expected.maxWidth);
        }
        if (expected.maxHeight) {
            EXPECT_LE(s->h, expected.maxHeight);
        }
        if (expected.keyed && s->format->palette) {
            // Keying maps magenta to the nearest palette entry: it must be magenta itself.
            Uint8 r, g, b;
            SDL_GetRGB(SDL_MapRGB(s->format, 255, 0, 255), s->format, &r, &g, &b);
            EXPECT_TRUE(r == 255 && g == 0 && b == 255) << "no magenta in the palette";
        }
    }
}

TEST(PictureFiles, MagentaMarksOnlyTheTransparentPixelsOfKeyedPictures) {
    for (const auto& [name, expected] : pictureTable()) {
        SCOPED_TRACE(name);
        SurfacePtr s = loadPicture("./graphics/" + name);
        ASSERT_TRUE(s);
        const int magenta = magentaPixels(s.get());
        if (!expected.keyed)
            EXPECT_EQ(magenta, 0) << "a plain picture shows magenta on screen";
        else
            EXPECT_LT(magenta, s->w * s->h) << "a keyed picture with nothing to show";
    }
}

TEST(PictureFiles, SpriteSheetFramesAreAllDrawnAndStandOnTheirFeet) {
    SurfacePtr player = loadPicture("./graphics/kol-player.png");
    SurfacePtr fairy = loadPicture("./graphics/kol-fairy.png");
    ASSERT_TRUE(player && fairy);
    for (int frame = 0; frame < 19; ++frame) {
        int bottomRowInk = 0;
        for (int x = 0; x < 23; ++x)
            bottomRowInk += !colourAt(player.get(), 23 * frame + x, 27).isMagenta();
        EXPECT_GT(bottomRowInk, 0) << "frame " << frame << " floats above the ground";
    }
    for (int frame = 0; frame < 2; ++frame) {
        int ink = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 18; ++x)
                ink += !colourAt(fairy.get(), 18 * frame + x, y).isMagenta();
        EXPECT_GT(ink, 60) << "fairy frame " << frame;
    }
}

namespace {
// A rectangle of a picture where text of one colour is drawn: every pixel must stand apart.
struct TextArea {
    const char* picture;
    int x, y, w, h;
    bool darkText; // true: black text wants a light ground, false: white text wants a dark one
};
} // namespace

TEST(PictureFiles, TextAreasLeaveTheTextReadable) {
    const TextArea areas[] = {
        {"roombackground.png", 30, 0, 280, 14, false}, // room number and clock
        {"paper.png", 30, 20, 260, 200, true},         // headings, credits, password, options
        {"oldman.png", 50, 50, 200, 100, true},        // the story's five lines
        {"betweenstage.png", 31, 102, 11, 12, true},   // left plate
        {"betweenstage.png", 270, 102, 11, 12, true},  // right plate
        {"betweenstagelevel1.png", 270, 105, 11, 12, true},
        {"betweenstage.png", 120, 25, 80, 12, true}, // the password, in dark teal
    };
    for (const auto& a : areas) {
        SurfacePtr s = loadPicture(std::string("./graphics/") + a.picture);
        ASSERT_TRUE(s);
        int worst = a.darkText ? 255 : 0;
        for (int y = a.y; y < a.y + a.h; ++y)
            for (int x = a.x; x < a.x + a.w; ++x)
                worst = a.darkText ? std::min(worst, colourAt(s.get(), x, y).luma())
                                   : std::max(worst, colourAt(s.get(), x, y).luma());
        if (a.darkText)
            EXPECT_GE(worst, 140) << a.picture << " at " << a.x << "," << a.y;
        else
            EXPECT_LE(worst, 90) << a.picture << " at " << a.x << "," << a.y;
    }
}
