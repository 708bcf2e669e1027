// A room pack played through the game's own screens, headless: its room select, the puzzle
// room solved by the test player, the stage clear, back to the select with the next room under
// the cursor, ticks for the solved rooms, best times and a hint book kept per room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "PuzzleAutoplayer.h"
#include "app/GameContext.h"
#include "app/RoomInPlay.h"
#include "desktop/files/BestTimes.h"
#include "platform/Buttons.h"
#include "platform/Clock.h"
#include "puzzle/HintDisplay.h"
#include "puzzle/PackRoomBook.h"
#include "puzzle/RoomPack.h"
#include "support/Harness.h"
#include "support/ScreenRun.h"
#include "support/ShippedMaps.h"

namespace {

// Rooms 2 to 16 of the pack cannot be played (a stray letter); rooms 1 and 17 are the game's
// rooms 10 and 11 (their books take some frames to make), so the select shows the labels "Room 1"
// and "Room 17". Room 17 of the game has a fixed area; the pack's room 17 is framed like any other.
std::shared_ptr<const RoomPack> testPack() {
    std::vector<std::string> broken = shippedMapRows(2);
    broken[0][0] = 'Q';
    std::string text =
        "pentacove rooms 1\ntitle: Test pack\n" + packRoomText("first", shippedMapRows(10));
    for (int room = 2; room <= 16; ++room)
        text += packRoomText("broken", broken);
    text += packRoomText("seventeenth", shippedMapRows(11));
    auto pack = std::make_shared<RoomPack>(parseRoomPack(text, "test.txt"));
    EXPECT_EQ(pack->playableRooms(), 2);
    return pack;
}

// Steers the game a frame at a time: chooses the room under the cursor, solves it with the
// autoplayer (asking one hint on the way in the first room), goes on from the stage clear,
// and after `rooms` rooms leaves the game with Select.
class PackPlayer {
  public:
    explicit PackPlayer(int rooms) : roomsToPlay(rooms) {}

    void onFrame(int frame) {
        advanceFakeClock(40);
        int state = gameContext.gameState;
        if (state != lastState) {
            lastState = state;
            framesInState = 0;
            if (state == StageSelect) selectCursors.push_back(gameContext.packCursor);
            if (state == Game) planned = hintAsked = false;
            if (state == Game) makingOnEntry.push_back(false);
            return;
        }
        if (state == Game && packRoomBookMaking()) makingOnEntry.back() = true;
        if (++framesInState < 2) return;
        if (state == StageSelect && framesInState == 2)
            tap(frame, int(solved.size()) < roomsToPlay ? ButtonA : ButtonSelect);
        if (state == StageClear && framesInState == 2) {
            solved.push_back(gameContext.roomNumber);
            tap(frame, ButtonA);
        }
        if (state == Game) playRoom(frame);
        if (state == Game && framesInState == 3)
            takeShot("pack-room" + std::to_string(gameContext.roomNumber));
        if (state == StageClear && framesInState == 2) takeShot("pack-clear");
    }

    std::vector<int> solved, selectCursors;
    std::vector<bool> makingOnEntry; // by visit: the room's hint book was being made
    // By visit: the kind of the hint asked for, and whether the book was being made meanwhile.
    std::vector<HintKind> hintKinds;
    std::vector<bool> searchedWhileMaking;

  private:
    void playRoom(int frame) {
        if (!planned) planned = puzzle.plan(gameContext.board, areaRoomNumber());
        if (!hintAsked) {
            hintAsked = true;
            answersBefore = hintAnswers();
            return tap(frame, ButtonHint);
        }
        if (hintThinking() || hintAnswers() == answersBefore) return;
        if (hintKinds.size() < makingOnEntry.size()) {
            hintKinds.push_back(shownHint().kind);
            searchedWhileMaking.push_back(packRoomBookMaking());
        }
        const HandCursor& hand = gameContext.handCursor;
        int button = puzzle.nextButton(gameContext.board, hand.getColumn(), hand.getRow(),
                                       gameContext.shapeHeld);
        if (button >= 0) tap(frame, button);
    }

    // The pictures, for a look (PENTACOVE_SHOTS names a folder to keep them in).
    void takeShot(const std::string& name) {
        if (const char* dir = std::getenv("PENTACOVE_SHOTS"))
            savePng(gameContext.backSurface, std::string(dir) + "/" + name + ".png");
    }

    void tap(int frame, int button) {
        appendScriptedInput({{frame + 1, button, true}, {frame + 1, button, false}});
    }

    int roomsToPlay;
    int lastState = -1, framesInState = 0, answersBefore = 0;
    bool planned = false, hintAsked = false;
    PuzzleAutoplayer puzzle;
};

std::string playPack(PackPlayer& player, std::shared_ptr<const RoomPack> pack) {
    WholeGameOptions options;
    options.start.roomPack = pack;
    options.frameLimit = 20000;
    options.watch = [&](int frame) { player.onFrame(frame); };
    return runWholeGame(ScriptedPad(), options);
}

TEST(RoomPackPlay, PackRoomsArePlayedThroughTheGamesScreensAndKeepTheirTimes) {
    TempRunDir dir;
    std::shared_ptr<const RoomPack> pack = testPack();
    PackPlayer player(3);
    std::string output = playPack(player, pack);
    // Rooms 1 and 17 (the labels 0 and 1), then room 1 again: the cursor went on to the next
    // label after each stage clear, and round to the first after the last.
    EXPECT_EQ(player.solved, (std::vector<int>{1, 17, 1}));
    EXPECT_EQ(player.selectCursors, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(gameContext.gameState, Quit);
    // No intro, story, walk or level file: the pack's rooms only.
    EXPECT_EQ(output.find("Return from Next stage"), std::string::npos);
    EXPECT_EQ(output.find("File load"), std::string::npos);
    // The first visits made their rooms' books (their hints were searched meanwhile); the
    // second visit of room 1 read its book. Every hint said where a shape goes.
    EXPECT_EQ(player.makingOnEntry, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(player.searchedWhileMaking, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(player.hintKinds, std::vector<HintKind>(3, HintKind::Place));
    for (int number : {1, 17}) {
        const PackRoom& room = pack->rooms[size_t(number - 1)];
        BestTimes times = loadBestTimes(dir.path() + "/packrooms/" + packRoomKey(room) + ".times");
        EXPECT_TRUE(roomSolvedBefore(times, 1)) << number;
        EXPECT_TRUE(dir.exists("packrooms/" + packRoomKey(room) + ".hints")) << number;
    }
    EXPECT_TRUE(dir.exists("besttimes.txt") == false);
}

} // namespace
