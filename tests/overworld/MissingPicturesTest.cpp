// The overworld scenes without their pictures: nothing is drawn, but the walk plays the same.
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneRun.h"
#include "app/GameContext.h"

namespace {

// The working directory is the test's own copy of the run directory.
void removePictures(std::initializer_list<const char*> names) {
    for (const char* name : names)
        std::filesystem::remove(std::string("graphics/") + name);
}

TEST(MissingPictures, GiftWalkTakesTheSameFrames) {
    HeadlessGame game;
    game.setFrameLimit(3000);
    removePictures({"betweenstage.png", "kol-player.png", "kol-shadow.png", "kol-cloud.png",
                    "kol-smallcloud.png", "kol-fairy.png", "spaceship.png", "stageblock9.png"});
    ScriptedPad pad = walkRight();
    pad.tap(133, ButtonStart).tap(134, ButtonStart);
    const SceneRun run = runScene(11, pad);
    EXPECT_EQ(run.roomNumber, 12);
    EXPECT_EQ(run.frames, 134 + 21);
    EXPECT_NE(run.output.find("Sound Played\nEntered buildingNext Stage level 1 - 35 Ended\n"),
              std::string::npos);
}

TEST(MissingPictures, FirstWalkStillLeadsToRoomOne) {
    HeadlessGame game;
    game.setFrameLimit(3000);
    removePictures({"betweenstagelevel1.png", "kol-player.png", "kol-shadow.png"});
    const SceneRun run = runScene(0, walkRight().tap(14, ButtonStart));
    EXPECT_EQ(run.roomNumber, 1);
    EXPECT_EQ(run.gameState, Game);
    EXPECT_EQ(run.frames, 14 + 30);
}

} // namespace
