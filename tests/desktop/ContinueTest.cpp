// C on the title goes on from the furthest room reached: each kind of progress file, and a
// whole game that enters a room, quits, and is started again.
#include <gtest/gtest.h>

#include <fstream>

#include "app/AudioIds.h"
#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "support/ScreenRun.h"

namespace {
TEST(Continue, TheTitleEntersTheRoadAtTheFurthestRoom) {
    struct Case {
        const char* name;
        const char* progress; // null: no file
        GameState state;
        int roomNumber;
        int sound;
        const char* said;
    } cases[] = {
        {"no file", nullptr, Title, 3, SoundError,
         "pentacove: no room reached yet to go on from\n"},
        {"damaged", "furthest room 99\n", Title, 3, SoundError, "no room reached yet"},
        {"room 1: the new game's road", "furthest room 1\n", Story, 0, SoundSelect, ""},
        {"room 12", "furthest room 12\n", Story, 11, SoundSelect, ""},
        {"room 36", "furthest room 36\n", Story, 35, SoundSelect, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game; // in a run directory of its own, without a progress file
        if (c.progress) std::ofstream("progress.txt") << c.progress;
        gameContext.roomNumber = 3;
        clearRequestedSounds();
        testing::internal::CaptureStderr();
        runScreen(game, Title, runTitleScreen,
                  ScriptedPad().tap(2, ButtonContinue).tap(6, ButtonSelect));
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(gameContext.gameState == Quit ? Title : gameContext.gameState, c.state);
        EXPECT_EQ(gameContext.roomNumber, c.roomNumber);
        ASSERT_FALSE(requestedSounds().empty());
        EXPECT_EQ(requestedSounds().front(), c.sound);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// The first run takes a password to room 5's overworld and enters the left building (room 5),
// leaves and quits; the second run's C leads to the overworld with room 5 as the next building.
TEST(Continue, AfterARestartLandsWhereThePlayerWas) {
    TempRunDir dir;
    ScriptedPad first;
    first.tap(2, ButtonStart);
    int frame = 6;
    pressAll(first, frame, {ButtonDown, ButtonStart});
    frame += 3;
    GridPlace place{0, 0};
    typeWord(first, frame, place, passwordTable[5]);
    first.tap(frame + 20, ButtonStart)
        .tap(frame + 120, ButtonSelect)
        .tap(frame + 130, ButtonSelect);
    bool played = false;
    WholeGameOptions options;
    options.frameLimit = 3000;
    options.watch = [&](int) { played = played || gameContext.gameState == Game; };
    runWholeGame(first, options);
    ASSERT_TRUE(played);
    EXPECT_NE(dir.readFile("progress.txt").find("furthest room 5\n"), std::string::npos);

    int walkRoom = -1;
    options.watch = [&](int) {
        if (gameContext.gameState == NextStage && walkRoom < 0) walkRoom = gameContext.roomNumber;
    };
    runWholeGame(ScriptedPad()
                     .tap(2, ButtonStart)
                     .tap(6, ButtonContinue)
                     .tap(20, ButtonSelect)
                     .tap(26, ButtonSelect),
                 options);
    EXPECT_EQ(walkRoom, 4);
}
} // namespace
