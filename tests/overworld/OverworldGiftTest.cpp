// The fairy's gift, the bridge and the password, run headless and checked on the pixels.
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneRun.h"
#include "app/AudioIds.h"
#include "app/GameContext.h"
#include "menus/PasswordTable.h"

namespace {

constexpr const char* endLine = "Next Stage level 1 - 35 Ended\n";

// Holding right from x 30 the figure reaches the fairy (x 150) in frame 39 and the bridge
// (x 93) after frame 20; held for the 56 frames of the fall, it walks on from frame 95 and is
// at the door after frame 133.
constexpr int touchFrame = 39;
// The touch frame counts as the first of the 56, so the last is 39 + 55 = 94.
constexpr int lastHeldFrame = touchFrame + 55;
// The touch frame still moves the figure to x 150, so it stands for 55 frames (40 to 94). The 79
// steps from x 30 to 267 therefore end after frame 78 + 55 = 133.
constexpr int giftDoorFrame = 134;

class OverworldGift : public testing::Test {
  protected:
    void SetUp() override { game.setFrameLimit(3000); }
    HeadlessGame game;
};

// roomNumber is the room just left, and imageNumber picks the stageblock picture that falls after
// it. The two differ: room 8 shows stageblock7.png.
struct GiftRoom {
    int roomNumber;
    int imageNumber;
};

class GiftRooms : public OverworldGift, public testing::WithParamInterface<GiftRoom> {};

TEST_P(GiftRooms, FigureIsHeldAtTheFairyWhileTheBlockFalls) {
    ScriptedPad pad = walkRight();
    // The press in frame 133 finds the figure still one step short of the door and must be
    // ignored; the one in frame 134 counts. The hold adds no steps, so the climb lasts the same 21
    // frames as after a walk without a gift.
    pad.tap(giftDoorFrame - 1, ButtonStart).tap(giftDoorFrame, ButtonStart);
    const SceneRun run =
        runScene(GetParam().roomNumber, pad,
                 {4, touchFrame - 1, touchFrame + 1, 60, 89, lastHeldFrame, lastHeldFrame + 1});
    EXPECT_EQ(run.roomNumber, GetParam().roomNumber + 1);
    EXPECT_EQ(run.frames, giftDoorFrame + 21);
    EXPECT_EQ(run.output, std::string("Sound Played\nEntered building") + endLine);
    // Each pair is a frame and the sound started in it. Comparing the whole list also fails on a
    // repeated or an extra sound.
    const std::vector<std::pair<int, int>> sounds = {{21, SoundBridge}, {touchFrame, SoundFairy}};
    EXPECT_EQ(run.sounds, sounds);

    const SurfacePtr sheet = loadPicture("graphics/kol-player.png");
    // The fifteenth cell of the sheet's top row, 23 columns by 28 rows, starting at column 322.
    const SDL_Rect heldPose = {14 * 23, 0, 23, 28};
    for (int frame : {touchFrame + 1, 60, lastHeldFrame})
        EXPECT_EQ(mismatchedPixels(run.shots.at(frame).get(), sheet.get(), heldPose, 150, 167), 0)
            << "held at x 150 in frame " << frame;
    // One frame after the hold the same picture must no longer match at x 150, which pins the end
    // of the hold to frame 94.
    EXPECT_NE(
        mismatchedPixels(run.shots.at(lastHeldFrame + 1).get(), sheet.get(), heldPose, 150, 167),
        0);

    const SurfacePtr fairy = loadPicture("graphics/kol-fairy.png");
    const SurfacePtr background = loadPicture("graphics/betweenstage.png");
    // Each picture stays three frames: the second in frame 4, the first again in frame 38.
    EXPECT_EQ(mismatchedPixels(run.shots.at(4).get(), fairy.get(), {18, 0, 18, 22}, 172, 160), 0);
    EXPECT_EQ(
        mismatchedPixels(run.shots.at(touchFrame - 1).get(), fairy.get(), {0, 0, 18, 22}, 172, 160),
        0);
    // The held figure covers columns 150 to 172, so the check starts at 174 and not at the fairy's
    // left edge, 172. It runs to column 189, the fairy's last.
    EXPECT_EQ(mismatchedPixels(run.shots.at(touchFrame + 1).get(), background.get(),
                               {174, 160, 16, 22}, 174, 160),
              0)
        << "the fairy is gone once touched";

    const SurfacePtr block =
        loadPicture("graphics/stageblock" + std::to_string(GetParam().imageNumber) + ".png");
    // The block starts just above the screen in the touch frame and falls 3 rows a frame, so 50
    // frames later its bottom edge is at row 150. Its whole picture must be on screen by then,
    // because mismatchedPixels does not clip.
    const int blockY = -block->h + 3 * (89 - touchFrame);
    EXPECT_EQ(mismatchedPixels(run.shots.at(89).get(), block.get(),
                               {0, 0, Uint16(block->w), Uint16(block->h)}, 160 - block->w / 2,
                               blockY),
              0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, GiftRooms,
                         testing::Values(GiftRoom{1, 1}, GiftRoom{8, 7}, GiftRoom{11, 9},
                                         GiftRoom{35, 10}));

class NoGiftRooms : public OverworldGift, public testing::WithParamInterface<int> {};

TEST_P(NoGiftRooms, NoFairyAndNoHold) {
    ScriptedPad pad = walkRight();
    // With no hold the door is reached 55 frames sooner than in a gift room: 134 - 55 = 79.
    pad.tap(79, ButtonStart);
    const SceneRun run = runScene(GetParam(), pad, {touchFrame - 1});
    EXPECT_EQ(run.roomNumber, GetParam() + 1);
    EXPECT_EQ(run.frames, 79 + 21);
    EXPECT_EQ(run.output.find("Sound Played"), std::string::npos);
    const SurfacePtr background = loadPicture("graphics/betweenstage.png");
    // In frame 38 the figure is at x 147 and ends at column 169, so the fairy's whole box can be
    // compared with the background.
    EXPECT_EQ(mismatchedPixels(run.shots.at(touchFrame - 1).get(), background.get(),
                               {172, 160, 18, 22}, 172, 160),
              0);
}

// Rooms next to the gift rooms 8, 11 and 35, where a room number off by one would bring up a
// fairy.
INSTANTIATE_TEST_SUITE_P(Rooms, NoGiftRooms, testing::Values(7, 10, 12, 34));

TEST_F(OverworldGift, SoundPlayedIsPrintedOnceAlsoWithSoundOff) {
    gameContext.soundOn = false;
    ScriptedPad pad = walkRight();
    // The right button goes up during the hold. The figure then walks back to the left and, from
    // frame 130, passes the fairy's place a second time, which must not print the line again.
    pad.release(50, ButtonRight).hold(110, 120, ButtonLeft).press(130, ButtonRight);
    pad.tap(200, ButtonSelect);
    const SceneRun run = runScene(11, pad);
    EXPECT_EQ(run.output, std::string("Sound Played\n") + endLine);
}

TEST_F(OverworldGift, BridgeUnrollsFiveColumnsAFrame) {
    // The bridge starts in frame 21 and shows 5n columns in frame 22 + n.
    const SceneRun run = runScene(12, walkRight().tap(60, ButtonSelect), {21, 26, 40});
    const SurfacePtr bridge = loadPicture("graphics/bridge.png");
    const SurfacePtr background = loadPicture("graphics/betweenstage.png");
    // Frame 26 gives n = 4, so 20 columns are laid: 111 to 130.
    SDL_Surface* unrolling = run.shots.at(26).get();
    // The figure and its shadow cover x 111 to 133 and rows down to 197 in frame 26, and
    // x 96 to 118 in frame 21: look beside and below them.
    EXPECT_EQ(mismatchedPixels(unrolling, bridge.get(), {0, 198 - 188, 20, 2}, 111, 198), 0);
    // From column 134 on, the figure hides nothing, so all 12 rows can be checked. Columns 131 to
    // 133 lie beneath it, and the next check takes only their two rows below the figure.
    EXPECT_EQ(mismatchedPixels(unrolling, background.get(), {134, 188, 57, 12}, 134, 188), 0);
    EXPECT_EQ(mismatchedPixels(unrolling, background.get(), {131, 198, 3, 2}, 131, 198), 0);
    EXPECT_EQ(
        mismatchedPixels(run.shots.at(21).get(), background.get(), {119, 188, 72, 12}, 119, 188),
        0);
    // All 80 columns are laid by frame 38 (n = 16). Two frames later the bridge must be whole and
    // have grown no further.
    EXPECT_EQ(mismatchedPixels(run.shots.at(40).get(), bridge.get(), {0, 10, 80, 2}, 111, 198), 0);
}

class PasswordReveal : public OverworldGift, public testing::WithParamInterface<int> {};

TEST_P(PasswordReveal, AppearsOnceTheSpaceshipPassesItsLeftEdge) {
    const char* password = passwordTable[GetParam()];
    int width = 0, height = 0;
    ASSERT_EQ(TTF_SizeText(gameContext.font, password, &width, &height), 0);
    // The text is centred on column 160, so its left edge depends on the width of this password in
    // the game's font.
    const int left = 160 - width / 2;
    // The spaceship is at -32 + 3k after k updates; the text shows in the first frame past it.
    int updates = 1;
    // Finds the first update that puts the spaceship strictly past the edge. For a text 60 wide,
    // left is 130: update 54 gives exactly 130 and does not count, update 55 gives 133.
    while (-32 + 3 * updates <= left)
        ++updates;
    // Frame 0 already shows the first update, so the frame number is one less than the number of
    // updates.
    const int firstFrame = updates - 1;
    const SceneRun run = runScene(GetParam(), ScriptedPad().tap(firstFrame + 20, ButtonSelect),
                                  {firstFrame - 1, firstFrame, firstFrame + 19});
    const Uint32 colour = asBackColour(25, 50, 50);
    const SDL_Rect box = {Sint16(left), 25, Uint16(width), Uint16(height)};
    EXPECT_EQ(pixelsOfColour(run.shots.at(firstFrame - 1).get(), box, colour), 0);
    // A single pixel of the text is enough here. The full comparison waits 19 frames, when the
    // spaceship is 57 columns further on.
    EXPECT_GT(pixelsOfColour(run.shots.at(firstFrame).get(), box, colour), 0);
    EXPECT_EQ(mismatchedTextPixels(run.shots.at(firstFrame + 19).get(), password, left, 25, colour),
              0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PasswordReveal, testing::Values(1, 11, 35));

TEST_F(OverworldGift, RoomPlatesShowBothNumbers) {
    // Room 9 covers both forms in one frame: a number padded with a zero and one that already has
    // two digits.
    const SceneRun run = runScene(9, ScriptedPad().tap(1, ButtonSelect), {0});
    const Uint32 black = asBackColour(0, 0, 0);
    EXPECT_EQ(mismatchedTextPixels(run.shots.at(0).get(), "09", 31, 102, black), 0);
    EXPECT_EQ(mismatchedTextPixels(run.shots.at(0).get(), "10", 270, 102, black), 0);
}

} // namespace
