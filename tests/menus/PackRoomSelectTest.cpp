// The room select of a room pack: one label per playable room of the pack, named by its number
// in the pack, a cursor that stays on them, a pack room played at once, ticks for the rooms
// solved (by their content), and Select leaving the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/AudioIds.h"
#include "app/RoomInPlay.h"
#include "app/Screens.h"
#include "desktop/files/PlayerFiles.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"
#include "support/ShippedMaps.h"

namespace {

std::string roomOf(int shippedRoom) {
    return packRoomText("the game's room " + std::to_string(shippedRoom),
                        shippedMapRows(shippedRoom));
}

// Six rooms, the third refused (a line too short): the labels are Rooms 1, 2, 4, 5 and 6.
std::shared_ptr<const RoomPack> fiveRoomPack() {
    std::string text = "pentacove rooms 1\ntitle: Five\n" + roomOf(1) + roomOf(2) +
                       "; short\n....\n" + roomOf(3) + roomOf(4) + roomOf(5);
    auto pack = std::make_shared<RoomPack>(parseRoomPack(text, "five.txt"));
    EXPECT_EQ(pack->playableRooms(), 5);
    return pack;
}

class PackRoomSelect : public testing::Test {
  protected:
    void SetUp() override { gameContext.roomPack = fiveRoomPack(); }
    HeadlessGame game;
};

TEST_F(PackRoomSelect, CursorStaysOnThePacksLabelsAndAPickPlaysAtOnce) {
    const struct {
        std::vector<int> moves;
        int32_t roomNumber; // the pack room's number
        int moveSounds;
    } cases[] = {
        {{}, 1, 0},
        {{ButtonRight, ButtonRight}, 4, 2},
        {{ButtonRight, ButtonRight, ButtonDown}, 4, 2}, // no label below the third
        {{ButtonDown, ButtonRight, ButtonRight}, 6, 2}, // nor right of the fifth
        {{ButtonDown, ButtonDown}, 5, 1},
    };
    for (const auto& c : cases) {
        gameContext.packCursor = 0;
        ScriptedPad pad;
        int frame = 2;
        pressAll(pad, frame, c.moves);
        pad.tap(frame, ButtonA);
        runScreen(game, StageSelect, runRoomSelect, pad);
        EXPECT_EQ(gameContext.gameState, Game) << c.roomNumber;
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber);
        std::vector<int> sounds(size_t(c.moveSounds), SoundMenu);
        sounds.push_back(SoundSelect);
        EXPECT_EQ(requestedSounds(), sounds) << c.roomNumber;
    }
}

TEST_F(PackRoomSelect, BackButtonsLeaveTheGame) {
    for (int button : {ButtonSelect, ButtonB, ButtonX}) {
        runScreen(game, StageSelect, runRoomSelect, ScriptedPad().tap(2, button));
        EXPECT_EQ(gameContext.gameState, Quit) << button;
    }
}

TEST_F(PackRoomSelect, OpensOnTheLabelItWasLeftOnAndTicksSolvedRooms) {
    gameContext.packCursor = 4;
    ScriptedPad pad = ScriptedPad().tap(2, ButtonA);
    runScreen(game, StageSelect, runRoomSelect, pad);
    EXPECT_EQ(gameContext.roomNumber, 6);
    EXPECT_TRUE(keyedPictureAt("graphics/select.png", 184, 56));
    SDL_Surface* plain = copyBackSurface();
    // The pack's rooms 2 and 6 were solved before (their times kept by their content).
    for (int label : {1, 4}) {
        std::string file = packRoomTimesFile(*packLabels()[size_t(label)]);
        ASSERT_TRUE(makeDirectoryFor(file));
        std::ofstream(file) << "room 1 best 00:01:00 hinted --:--:--\n";
    }
    gameContext.packCursor = 4;
    runScreen(game, StageSelect, runRoomSelect, pad);
    int inTicks = 0;
    for (int label = 0; label < 5; ++label) {
        SDL_Rect gap = {Sint16(50 + 82 * (label % 3) - 10), Sint16(40 + 14 * (label / 3)), 10, 14};
        int changed = differingPixels(plain, gap);
        inTicks += changed;
        if (label == 1 || label == 4)
            EXPECT_GT(changed, 8) << label;
        else
            EXPECT_EQ(changed, 0) << label;
    }
    EXPECT_EQ(differingPixels(plain, {0, 0, 320, 240}), inTicks);
    SDL_FreeSurface(plain);
    EXPECT_TRUE(savePng(gameContext.backSurface, "shots/roomselect-pack.png"));
    if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
        savePng(gameContext.backSurface, std::string(dir) + "/roomselect-pack.png");
}

} // namespace

// A pack the page opens on the title (its file picker, its shipped packs): only from the title,
// refused with its reasons when it has no room to play, and its room select goes back to the
// title and the 36 rooms.
TEST(PagePack, OpensFromTheTitleAndGoesBackToIt) {
    HeadlessGame game;
    std::ofstream("page.txt") << "pentacove rooms 1\ntitle: Page\n" << roomOf(1) << roomOf(2);
    std::ofstream("broken.txt") << "pentacove rooms 1\ntitle: Broken\n; short\n....\n";
    testing::internal::CaptureStderr();
    gameContext.gameState = Story;
    EXPECT_EQ(openPackOnTitle("page.txt"), 0); // not from another screen
    gameContext.gameState = Title;
    EXPECT_EQ(openPackOnTitle("broken.txt"), 0);
    EXPECT_EQ(gameContext.gameState, Title);
    EXPECT_FALSE(packInPlay());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("pentacove: a room pack opens from the title\n"), std::string::npos);
    EXPECT_NE(said.find("broken.txt: no room to play"), std::string::npos);

    int opened = 0;
    watchFrames([&](int frame) {
        if (frame == 3) opened = openPackOnTitle("page.txt");
    });
    runScreen(game, Title, runTitleScreen, ScriptedPad(), 100);
    watchFrames(nullptr);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(gameContext.gameState, StageSelect);
    runScreen(game, StageSelect, runRoomSelect, ScriptedPad().tap(3, ButtonSelect));
    EXPECT_EQ(gameContext.gameState, Title);
    EXPECT_FALSE(packInPlay());
}
