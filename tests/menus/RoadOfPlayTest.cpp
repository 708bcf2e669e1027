// The roads of play through the front-end screens, run one screen after another as the state
// loop does, up to the walk to the next room.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/Screens.h"
#include "menus/PasswordTable.h"
#include "platform/Buttons.h"
#include "support/ScreenRun.h"

namespace {

// Runs the front-end screens in turn until the state names another part of the game, and
// returns the states visited.
std::vector<GameState> runFrontEnd(HeadlessGame& game, GameState start, const ScriptedPad& pad) {
    // A state missing from this map, such as NextStage or Quit, ends the loop below.
    const std::map<GameState, void (*)()> screens = {
        {Title, runTitleScreen},     {Story, runStoryScreen},     {Password, runPasswordEntry},
        {Options, runOptionsScreen}, {Credits, runCreditsScreen}, {Intro, runIntroScreen},
        {StageSelect, runRoomSelect}};
    gameContext.gameState = start;
    // Frames are reset once for the whole road, not for each screen, so the frame numbers in a pad
    // run on from one screen to the next.
    resetFrames();
    pad.install();
    game.setFrameLimit(5000);
    std::vector<GameState> visited;
    while (screens.count(gameContext.gameState)) {
        // Noted before the screen runs, because the screen replaces gameState on its way out.
        visited.push_back(gameContext.gameState);
        captureStdout(screens.at(gameContext.gameState));
    }
    return visited;
}

// Holds a started game for the roads that call the screens directly. The WholeGameRoad tests do
// without it, since their runs include start-up and shut-down.
class RoadOfPlay : public testing::Test {
  protected:
    HeadlessGame game;
};

TEST_F(RoadOfPlay, NewGameTellsTheFirstStoryThenWalks) {
    // Any number but 0 will do here; it shows that choosing a new game sets the room back to 0.
    gameContext.roomNumber = 9;
    ScriptedPad pad;
    pad.tap(40, ButtonStart)
        .tap(45, ButtonA)
        .tap(50, ButtonA); // intro ends by itself after 35 frames
    std::vector<GameState> visited = runFrontEnd(game, Intro, pad);
    EXPECT_EQ(visited, (std::vector<GameState>{Intro, Title, Story}));
    EXPECT_EQ(gameContext.gameState, NextStage);
    EXPECT_EQ(gameContext.roomNumber, 0);
}

TEST_F(RoadOfPlay, PasswordResumesThroughItsStory) {
    ScriptedPad pad;
    int frame = 3;
    pressAll(pad, frame, {ButtonDown, ButtonStart});
    // Spare frames for the change of screen, so that the next presses fall in the password screen
    // and not in the title.
    frame += 3;
    GridPlace place{0, 0};
    typeWord(pad, frame, place, passwordTable[11]);
    frame += 4;
    // The story told at room 11 has two pages, so it takes two presses: one to turn the page and
    // one to end.
    pressAll(pad, frame, {ButtonA, ButtonA});
    std::vector<GameState> visited = runFrontEnd(game, Title, pad);
    EXPECT_EQ(visited, (std::vector<GameState>{Title, Password, Story}));
    EXPECT_EQ(gameContext.gameState, NextStage);
    EXPECT_EQ(gameContext.roomNumber, 11);
}

TEST_F(RoadOfPlay, RoomSelectWordOpensTheRoomListAndLeadsToAStory) {
    ScriptedPad pad;
    int frame = 3;
    pressAll(pad, frame, {ButtonDown, ButtonStart});
    frame += 3;
    GridPlace place{0, 0};
    typeWord(pad, frame, place, "RUSK");
    frame += 4;
    // Three rows down and two columns right is index 3 * 3 + 2 = 11, the number expected at the
    // end.
    pressAll(pad, frame,
             {ButtonDown, ButtonDown, ButtonDown, ButtonRight, ButtonRight,
              ButtonStart}); // Room 12, after which story 1 is told
    frame += 4;
    // B ends a story from whichever page is showing, so one press is enough for two pages.
    pressAll(pad, frame, {ButtonB});
    std::vector<GameState> visited = runFrontEnd(game, Title, pad);
    EXPECT_EQ(visited, (std::vector<GameState>{Title, Password, StageSelect, Story}));
    EXPECT_EQ(gameContext.gameState, NextStage);
    EXPECT_EQ(gameContext.roomNumber, 11);
}

TEST_F(RoadOfPlay, OptionsReturnToTheTitleWithTheSettingsWritten) {
    // Removed first, so that finding the file afterwards proves this run wrote it.
    std::filesystem::remove("settings.dat");
    ScriptedPad pad;
    int frame = 3;
    pressAll(pad, frame, {ButtonDown, ButtonDown, ButtonStart});
    frame += 3;
    pressAll(pad, frame, {ButtonDown, ButtonStart, ButtonSelect});
    frame += 3;
    // The earlier Select left the options; this one quits from the title, which ends the loop in
    // runFrontEnd.
    pressAll(pad, frame, {ButtonSelect});
    std::vector<GameState> visited = runFrontEnd(game, Title, pad);
    EXPECT_EQ(visited, (std::vector<GameState>{Title, Options, Title}));
    EXPECT_EQ(gameContext.gameState, Quit);
    EXPECT_TRUE(std::filesystem::exists("settings.dat"));
    EXPECT_FALSE(gameContext.musicOn);
}

TEST_F(RoadOfPlay, LastStoryLeadsThroughTheCreditsToTheTitle) {
    gameContext.roomNumber = 36;
    ScriptedPad pad;
    // One press ends the single page of the last story, the next leaves the credits and Select
    // quits from the title.
    pad.tap(3, ButtonA).tap(8, ButtonStart).tap(13, ButtonSelect);
    std::vector<GameState> visited = runFrontEnd(game, Story, pad);
    EXPECT_EQ(visited, (std::vector<GameState>{Story, Credits, Title}));
    EXPECT_EQ(gameContext.gameState, Quit);
}

// The same roads through the real state loop, from start-up to shut-down: the states the
// game passes through, frame by frame, and the main loop's lines.
std::vector<GameState> statesOfWholeGame(const ScriptedPad& pad, std::string& output) {
    std::vector<GameState> states;
    WholeGameOptions options;
    options.frameLimit = 3000;
    options.watch = [&](int) {
        // Adds a state when it differs from the last one noted, so a state lasting many frames
        // appears once. The empty test must come first, as back() on an empty vector is undefined.
        if (states.empty() || states.back() != gameContext.gameState)
            states.push_back(gameContext.gameState);
    };
    output = runWholeGame(pad, options);
    return states;
}

int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    // The search resumes one character after the start of a match, so overlapping matches count
    // too: "aa" is found twice in "aaa". The lines searched for here cannot overlap themselves.
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

TEST(WholeGameRoad, NewGameReachesTheFirstWalk) {
    TempRunDir dir;
    ScriptedPad pad;
    // In order: leave the intro, start a new game, turn and end the two story pages, leave the
    // walk for the title, and quit.
    pad.tap(2, ButtonStart)
        .tap(6, ButtonStart)
        .tap(10, ButtonA)
        .tap(13, ButtonA)
        .tap(20, ButtonSelect)
        .tap(26, ButtonSelect);
    std::string output;
    std::vector<GameState> states = statesOfWholeGame(pad, output);
    EXPECT_EQ(states, (std::vector<GameState>{Intro, Title, Story, NextStage, Title, Quit}));
    // One line for each state before Quit: Intro, Title, Story, NextStage and Title again.
    EXPECT_EQ(countOf(output, "Start Main Switch\n"), 5);
    EXPECT_EQ(countOf(output, "Return from Next stage Level 1 - 35\n"), 1);
    EXPECT_TRUE(dir.exists("settings.dat"));
}

TEST(WholeGameRoad, PasswordReachesItsStoryAndTheWalk) {
    TempRunDir dir;
    ScriptedPad pad;
    pad.tap(2, ButtonStart);
    int frame = 6;
    pressAll(pad, frame, {ButtonDown, ButtonStart});
    frame += 3;
    GridPlace place{0, 0};
    typeWord(pad, frame, place, passwordTable[12]);
    frame += 4;
    pressAll(pad, frame, {ButtonA, ButtonA});
    frame += 6;
    // The last argument is the spacing in frames. It leaves 6 between leaving the walk and
    // quitting from the title, as between the taps at 20 and 26 in the test above.
    pressAll(pad, frame, {ButtonSelect}, 6);
    pressAll(pad, frame, {ButtonSelect});
    std::string output;
    std::vector<GameState> states = statesOfWholeGame(pad, output);
    EXPECT_EQ(states,
              (std::vector<GameState>{Intro, Title, Password, Story, NextStage, Title, Quit}));
    EXPECT_EQ(countOf(output, "Getlevel : 12\n"), 1);
}

} // namespace
