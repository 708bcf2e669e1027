// Every front-end screen still runs and leaves when its pictures are missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screens.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

TEST(MenuMissingPictures, ScreensRunWithoutThem) {
    const struct {
        const char* name;
        GameState state;
        void (*screen)();
        // The state Select leads to: Quit from the intro, Title from the others.
        GameState after;
    } cases[] = {
        {"intro", Intro, runIntroScreen, Quit},
        {"title", Title, runTitleScreen, Quit},
        {"password", Password, runPasswordEntry, Title},
        {"options", Options, runOptionsScreen, Title},
        {"room select", StageSelect, runRoomSelect, Title},
        {"story", Story, runStoryScreen, Title},
        {"credits", Credits, runCreditsScreen, Title},
    };
    for (const auto& c : cases) {
        HeadlessGame game;
        // Removing a file that does not exist only returns false, so a name without a picture does
        // not stop the test.
        for (const char* picture : {"sdlpowered", "harrowdane", "title", "titleselector", "select",
                                    "optionsselect", "paper", "oldman", "kol-fairy"})
            std::filesystem::remove(std::string("graphics/") + picture + ".png");
        gameContext.roomNumber = 0;
        ScreenRun run = runScreen(game, c.state, c.screen, ScriptedPad().tap(4, ButtonSelect));
        EXPECT_EQ(gameContext.gameState, c.after) << c.name;
        // Select comes at frame 4, so five frames show that the screen kept running until the
        // press and left on it, rather than giving up early over a picture.
        EXPECT_EQ(run.frames, 5) << c.name;
    }
}

} // namespace
