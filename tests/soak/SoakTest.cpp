// The random-input soak: the whole game from its intro, fed random pad input from fixed seeds,
// watched after every frame, and quit through the title when the budget is spent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "SoakPlayer.h"
#include "app/GameContext.h"
#include "support/Harness.h"

namespace {
const char* const stateNames[] = {"Title",      "Story",     "Password",   "Options",
                                  "Credits",    "Intro",     "Quit",       "Game",
                                  "StageClear", "NextStage", "StageSelect"};

// Frames per seed (PENTACOVE_SOAK_FRAMES), how many seeds (PENTACOVE_SOAK_SEEDS) and the first
// (PENTACOVE_SOAK_FIRST_SEED). The defaults give 200,000 frames in all, a few minutes in the
// sanitizer build.
int settingFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The first broken rule seen after a frame, and how many frames broke one.
struct FrameRules {
    int broken = 0;
    std::string first;

    void check(int frame) {
        std::string fault = faultNow();
        if (fault.empty()) return;
        if (broken++ == 0) first = "frame " + std::to_string(frame) + ": " + fault;
    }

    static std::string faultNow() {
        int state = gameContext.gameState;
        if (state < Title || state > StageSelect) return "gameState " + std::to_string(state);
        if (gameContext.roomNumber < 0 || gameContext.roomNumber > 36)
            return "roomNumber " + std::to_string(gameContext.roomNumber);
        for (int layer = 0; layer < 2; ++layer)
            for (int x = 0; x < boardColumns; ++x)
                for (int y = 0; y < boardRows; ++y) {
                    int cell = gameContext.board[layer][x][y];
                    if (cell < lowestCellValue || cell > highestCellValue)
                        return "cell [" + std::to_string(layer) + "][" + std::to_string(x) + "][" +
                               std::to_string(y) + "] = " + std::to_string(cell);
                }
        return "";
    }
};

// What the shut-down writes: five lines, the volume on its steps of 8 from 128.
void expectSaneSettings(const std::string& text) {
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts,
                                 std::regex("SoundOn=[01]\nMusicOn=[01]\nVolume=(-?[0-9]+)\n"
                                            "StartScreenX=-?[0-9]+\nStartScreenY=-?[0-9]+\n")))
        << text;
    int volume = std::stoi(parts[1]);
    EXPECT_TRUE(volume >= 0 && volume <= 128 && volume % 8 == 0) << volume;
}

TEST(Soak, RandomInputKeepsEveryRuleAndEndsThroughTheShutDown) {
    const int framesPerSeed = settingFromEnvironment("PENTACOVE_SOAK_FRAMES", 50000);
    const int seeds = settingFromEnvironment("PENTACOVE_SOAK_SEEDS", 4);
    const int firstSeed = settingFromEnvironment("PENTACOVE_SOAK_FIRST_SEED", 1);
    int seenInAll[11] = {};
    long long framesInAll = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempRunDir dir;
        SoakPlayer player(seed, framesPerSeed);
        FrameRules rules;
        int frames = 0;
        WholeGameOptions options;
        // Quitting from the deepest screen takes a few hundred frames at most.
        options.frameLimit = framesPerSeed + 5000;
        options.watch = [&](int frame) {
            frames = frame + 1;
            rules.check(frame);
            player.onFrame(frame);
        };
        std::string output = runWholeGame(ScriptedPad(), options);
        framesInAll += frames;
        EXPECT_EQ(rules.broken, 0) << rules.first;
        EXPECT_EQ(gameContext.gameState, Quit);
        const std::string lastLine = "Main Switch ended\n";
        EXPECT_TRUE(output.size() >= lastLine.size() &&
                    output.compare(output.size() - lastLine.size(), lastLine.size(), lastLine) == 0)
            << output.substr(output.size() > 400 ? output.size() - 400 : 0);
        ASSERT_TRUE(dir.exists("settings.dat"));
        expectSaneSettings(dir.readFile("settings.dat"));
        std::printf("seed %d: %d frames, pilot took over %d times; visits:", seed, frames,
                    player.pilotTakeOvers());
        for (int state = 0; state < 11; ++state) {
            // The last screen may store Quit without presenting another frame.
            int visits = player.visitCount(state);
            if (state == Quit && visits == 0 && gameContext.gameState == Quit) visits = 1;
            seenInAll[state] += visits;
            std::printf(" %s %d", stateNames[state], visits);
        }
        std::printf("\n");
    }
    std::printf("soaked %lld frames in all\n", framesInAll);
    for (int state = 0; state < 11; ++state)
        EXPECT_GT(seenInAll[state], 0) << stateNames[state] << " never seen";
}
} // namespace
