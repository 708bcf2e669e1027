// Room select: the room each cursor walk picks, the edges, leaving, and the cursor's place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "support/ScreenRun.h"

namespace {

class RoomSelect : public testing::Test {
  protected:
    HeadlessGame game;
};

std::vector<int> repeat(int count, int button) {
    return std::vector<int>(count, button);
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(RoomSelect, PickingARoomStoresItsIndex) {
    const struct {
        const char* name;
        std::vector<int> moves;
        int pick;
        int32_t roomNumber;
        int moveSounds;
    } cases[] = {
        {"at once", {}, 8, 0, 0},
        {"up and left refused", {0, 2}, 12, 0, 0},
        {"right to the edge", repeat(3, 6), 15, 2, 2},
        {"room 6", {6, 6, 4}, 18, 5, 3},
        {"down to the edge", repeat(12, 4), 8, 33, 11},
        {"last room", join(repeat(11, 4), {6, 6, 6}), 8, 35, 13},
        {"back again", join(repeat(5, 4), {0, 6, 2}), 8, 12, 8},
    };
    for (const auto& c : cases) {
        Mix_PlayMusic(gameContext.music[0], -1);
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.moves);
        pad.tap(frame, c.pick);
        runScreen(game, StageSelect, runRoomSelect, pad);
        EXPECT_EQ(gameContext.gameState, Story) << c.name;
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber) << c.name;
        std::vector<int> sounds = join(repeat(c.moveSounds, SoundMenu), {SoundSelect});
        EXPECT_EQ(requestedSounds(), sounds) << c.name;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << c.name;
    }
}

TEST_F(RoomSelect, BackButtonsLeaveTheRoomNumberAlone) {
    for (int button : {9, 13, 14}) {
        gameContext.roomNumber = 20;
        Mix_PlayMusic(gameContext.music[0], -1);
        runScreen(game, StageSelect, runRoomSelect, ScriptedPad().tap(2, 4).tap(4, button));
        EXPECT_EQ(gameContext.gameState, Title) << button;
        EXPECT_EQ(gameContext.roomNumber, 20) << button;
        EXPECT_NE(Mix_PlayingMusic(), 0) << button;
    }
}

TEST_F(RoomSelect, CursorStandsRightOfItsLabel) {
    const struct {
        std::vector<int> moves;
        int x, y;
    } cases[] = {{{}, 102, 42}, {{6, 4}, 184, 56}, {join(repeat(11, 4), repeat(2, 6)), 266, 196}};
    for (const auto& c : cases) {
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.moves);
        pad.tap(frame + 1, 9);
        bool seen = false;
        int look = frame;
        watchFrames([&](int f) {
            if (f == look) seen = keyedPictureAt("graphics/select.png", c.x, c.y);
        });
        runScreen(game, StageSelect, runRoomSelect, pad);
        EXPECT_TRUE(seen) << c.x << "," << c.y;
    }
}

} // namespace

namespace {
// Solved rooms get a tick left of their label; labels, cursor and the rest stay as they were.
TEST_F(RoomSelect, SolvedRoomsAreTickedBesideTheirLabelsAndNothingMoves) {
    SDL_Surface* plain = nullptr;
    watchFrames([&](int frame) {
        if (frame == 4) plain = copyBackSurface();
    });
    ScriptedPad pad = ScriptedPad().tap(2, ButtonDown).tap(6, ButtonSelect);
    runScreen(game, StageSelect, runRoomSelect, pad);
    std::ofstream("besttimes.txt") << "room 1 best 00:01:00 hinted --:--:--\n"
                                      "room 5 best --:--:-- hinted 00:02:00\n"
                                      "room 36 best 00:09:00 hinted 00:03:00\n";
    watchFrames(nullptr);
    runScreen(game, StageSelect, runRoomSelect, pad); // its last frame stays on the back surface
    ASSERT_TRUE(plain);
    // Each tick lies in the gap left of its label: room n's label is at column (n - 1) % 3,
    // row (n - 1) / 3.
    int inTicks = 0;
    for (int room : {1, 5, 36}) {
        SDL_Rect gap = {Sint16(50 + 82 * ((room - 1) % 3) - 10), Sint16(40 + 14 * ((room - 1) / 3)),
                        10, 14};
        int changed = differingPixels(plain, gap);
        EXPECT_GT(changed, 8) << "room " << room;
        inTicks += changed;
    }
    EXPECT_EQ(differingPixels(plain, {0, 0, 320, 240}), inTicks);
    EXPECT_TRUE(savePng(gameContext.backSurface, "shots/roomselect-solved.png"));
    if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
        savePng(gameContext.backSurface, std::string(dir) + "/roomselect-solved.png");
    SDL_FreeSurface(plain);
}
} // namespace
