// Room select: the room each cursor walk picks, the edges, leaving, and the cursor's place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Walks the cursor over the list of 36 rooms, three to a row, and checks which index a pick
// stores, what the edges refuse, how the screen is left and where things are drawn. The index is 3
// * row + column, one less than the number on the label. Moves and expected sounds are plain lists
// of ints built with repeat and join, which pressAll and the comparisons take as they are. The
// last test compares two pictures of the same cursor position, taken before and after times are
// written to besttimes.txt.
class RoomSelect : public testing::Test {
  protected:
    HeadlessGame game;
};

std::vector<int> repeat(int count, int button) {
    // The round brackets matter: in braces, 12 and a button would become a vector of two elements.
    return std::vector<int>(count, button);
}

// The first list is taken by value, so the caller's own stays unchanged and joining a list to
// itself works.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(RoomSelect, PickingARoomStoresItsIndex) {
    // "back again" goes five down, one up, right and left, ending on row 4, column 0: index 12
    // after eight sounding moves. Twelve Downs stop at row 11, so they give index 33 and eleven
    // sounds.
    const struct {
        const char* name;
        std::vector<int> moves;
        int pick;
        int32_t roomNumber;
        int moveSounds;
    } cases[] = {
        {"at once", {}, ButtonStart, 0, 0},
        {"up and left refused", {ButtonUp, ButtonLeft}, ButtonA, 0, 0},
        {"right to the edge", repeat(3, ButtonRight), ButtonY, 2, 2},
        {"room 6", {ButtonRight, ButtonRight, ButtonDown}, ButtonStickClick, 5, 3},
        {"down to the edge", repeat(12, ButtonDown), ButtonStart, 33, 11},
        {"last room", join(repeat(11, ButtonDown), {ButtonRight, ButtonRight, ButtonRight}),
         ButtonStart, 35, 13},
        {"back again", join(repeat(5, ButtonDown), {ButtonUp, ButtonRight, ButtonLeft}),
         ButtonStart, 12, 8},
    };
    for (const auto& c : cases) {
        // Music must be playing beforehand, or the silence expected after a pick would prove
        // nothing.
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
    for (int button : {ButtonSelect, ButtonB, ButtonX}) {
        gameContext.roomNumber = 20;
        Mix_PlayMusic(gameContext.music[0], -1);
        // Down puts the cursor on index 3 first, so storing the cursor on the way out would show
        // up as a changed room number.
        runScreen(game, StageSelect, runRoomSelect,
                  ScriptedPad().tap(2, ButtonDown).tap(4, button));
        EXPECT_EQ(gameContext.gameState, Title) << button;
        EXPECT_EQ(gameContext.roomNumber, 20) << button;
        EXPECT_NE(Mix_PlayingMusic(), 0) << button;
    }
}

TEST_F(RoomSelect, CursorStandsRightOfItsLabel) {
    // Columns are 82 pixels apart and rows 14: row 11, column 2 gives x 102 + 2 * 82 = 266 and y
    // 42 + 11 * 14 = 196.
    const struct {
        std::vector<int> moves;
        int x, y;
    } cases[] = {{{}, 102, 42},
                 {{ButtonRight, ButtonDown}, 184, 56},
                 {join(repeat(11, ButtonDown), repeat(2, ButtonRight)), 266, 196}};
    for (const auto& c : cases)
        EXPECT_TRUE(cursorAtAfter(game, StageSelect, runRoomSelect, c.moves, "graphics/select.png",
                                  c.x, c.y))
            << c.x << "," << c.y;
}

} // namespace

namespace {
// Solved rooms get a tick left of their label; labels, cursor and the rest stay as they were.
TEST_F(RoomSelect, SolvedRoomsAreTickedBesideTheirLabelsAndNothingMoves) {
    SDL_Surface* plain = nullptr;
    watchFrames([&](int frame) {
        // Frame 4 lies after the Down and before the Select, so the cursor stands where it will in
        // the second run.
        if (frame == 4) plain = copyBackSurface();
    });
    ScriptedPad pad = ScriptedPad().tap(2, ButtonDown).tap(6, ButtonSelect);
    runScreen(game, StageSelect, runRoomSelect, pad);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // screen runs again. The rooms have a best time, a hinted time and both, and each of the three
    // must earn a tick.
    std::ofstream("besttimes.txt") << "room 1 best 00:01:00 hinted --:--:--\n"
                                      "room 5 best --:--:-- hinted 00:02:00\n"
                                      "room 36 best 00:09:00 hinted 00:03:00\n";
    // Without this the second run would replace the plain picture with a ticked one.
    watchFrames(nullptr);
    runScreen(game, StageSelect, runRoomSelect, pad); // its last frame stays on the back surface
    ASSERT_TRUE(plain);
    // Each tick lies in the gap left of its label: room n's label is at column (n - 1) % 3,
    // row (n - 1) / 3.
    int inTicks = 0;
    for (int room : {1, 5, 36}) {
        // For room 5, column 1 and row 1 put the gap at x 50 + 82 - 10 = 122 and y 40 + 14 = 54.
        SDL_Rect gap = {Sint16(50 + 82 * ((room - 1) % 3) - 10), Sint16(40 + 14 * ((room - 1) / 3)),
                        10, 14};
        int changed = differingPixels(plain, gap);
        EXPECT_GT(changed, 8) << "room " << room;
        inTicks += changed;
    }
    // The gaps do not overlap, so equal counts mean that no pixel outside them changed.
    EXPECT_EQ(differingPixels(plain, {0, 0, 320, 240}), inTicks);
    EXPECT_TRUE(savePng(gameContext.backSurface, "shots/roomselect-solved.png"));
    if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
        savePng(gameContext.backSurface, std::string(dir) + "/roomselect-solved.png");
    SDL_FreeSurface(plain);
}
} // namespace
