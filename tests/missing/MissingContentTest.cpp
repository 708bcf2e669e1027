// Every file the game loads, removed in turn from a copy of the run directory: a short game
// through the screens that use it must not crash, must say what is missing as the game's rules
// say, and must end through the normal shut-down. Also: settings that cannot be written, a
// settings file of random bytes, and no audio device.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "ScreenRoute.h"
#include "app/GameContext.h"
#include "desktop/files/SafeSave.h"
#include "menus/PasswordTable.h"
#include "overworld/BlockFall.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {
const std::string defaultSettings =
    "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=20\nStartScreenY=24\n";

struct RoutePlan {
    std::vector<int> targets;
    std::string password;
    std::string key() const {
        std::string text = password;
        for (int target : targets)
            text += "," + std::to_string(target);
        return text;
    }
};

// The front end and the road of play: a new game to room 1 solved, its stage clear, the walk
// after room 1 into room 2, then the options, the credits and, by password, the room select.
const RoutePlan tourOfEveryScreen{{StageClear, Game, Options, Credits, StageSelect, Quit}, ""};

// Into room `room` through the overworld after the room before it (a new game for room 1).
RoutePlan intoRoom(int room) {
    return {{Game, Quit}, room == 1 ? "" : passwordTable[room - 1]};
}

struct GameRun {
    std::string output;
    bool routeFinished = false;
    bool quitNormally = false;
    bool settingsFile = false;
    std::string settings;
};

GameRun runRoute(const TempRunDir& dir, const RoutePlan& plan, const char* audioDriver = "dummy") {
    ScreenRoute route(plan.targets, plan.password);
    WholeGameOptions options;
    options.frameLimit = 20000;
    options.start.audioDriver = audioDriver;
    options.watch = [&route](int frame) { route.onFrame(frame); };
    GameRun run;
    run.output = runWholeGame(ScriptedPad(), options);
    run.routeFinished = route.finished();
    run.quitNormally = gameContext.gameState == Quit;
    run.settingsFile = fs::is_regular_file(fs::path(dir.path()) / "settings.dat");
    if (run.settingsFile) run.settings = dir.readFile("settings.dat");
    return run;
}

// What a route prints with every file in place, run once per route.
const std::string& baselineOutput(const RoutePlan& plan) {
    static std::map<std::string, std::string> outputs;
    auto found = outputs.find(plan.key());
    if (found != outputs.end()) return found->second;
    TempRunDir dir;
    GameRun run = runRoute(dir, plan);
    EXPECT_TRUE(run.routeFinished) << "the route " << plan.key() << " fails with every file";
    return outputs[plan.key()] = run.output;
}

// The output without the lines equal to `line`, and how many there were.
std::string withoutLine(const std::string& output, const std::string& line, int& count) {
    std::istringstream in(output);
    std::string kept, each;
    count = 0;
    while (std::getline(in, each)) {
        if (each == line)
            ++count;
        else
            kept += each + "\n";
    }
    return kept;
}

std::string replaced(std::string text, const std::string& from, const std::string& to, int& count) {
    count = 0;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return text;
}

enum class Said { Nothing, MissingPicture, LevelLoadFailed, FontFailed };

struct MissingFile {
    std::string path; // relative to the run directory
    RoutePlan route;
    Said said;
};

// The gift block shown after `room`, or 0.
int roomWithGiftPicture(int imageNumber) {
    for (int room = 1; room <= 36; ++room)
        if (stageBlockImageNumber(room) == imageNumber) return room;
    return 0;
}

// Every file of the run directory's content, each with a route through the screens using it.
std::vector<MissingFile> everyContentFile() {
    std::vector<MissingFile> files{{"font.ttf", tourOfEveryScreen, Said::FontFailed}};
    for (const char* folder : {"graphics", "sounds", "music", "levels"}) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(RUN_DIR) / folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            std::string path = std::string(folder) + "/" + name;
            int number = 0;
            if (sscanf(name.c_str(), "level%d.lev", &number) == 1)
                files.push_back({path, intoRoom(number), Said::LevelLoadFailed});
            else if (sscanf(name.c_str(), "stageblock%d.png", &number) == 1)
                files.push_back(
                    {path, intoRoom(roomWithGiftPicture(number) + 1), Said::MissingPicture});
            else if (name == "hand.png")
                continue; // loaded before main from the test's own run directory: see below
            else
                files.push_back(
                    {path, tourOfEveryScreen,
                     folder == std::string("graphics") ? Said::MissingPicture : Said::Nothing});
        }
    }
    return files;
}

void expectSaid(const MissingFile& file, const std::string& output) {
    const std::string& baseline = baselineOutput(file.route);
    int count = 0;
    switch (file.said) {
    case Said::Nothing:
        EXPECT_EQ(output, baseline);
        break;
    case Said::MissingPicture:
        EXPECT_EQ(withoutLine(output, "Missing picture: ./" + file.path, count), baseline);
        EXPECT_GE(count, 1);
        break;
    case Said::LevelLoadFailed:
        EXPECT_EQ(replaced(output, "File load Failed:./" + file.path,
                           "File load Success:./" + file.path, count),
                  baseline);
        EXPECT_GE(count, 1);
        break;
    case Said::FontFailed:
        EXPECT_EQ(output.substr(output.find("Succesfully initialized TTF\n")),
                  "Succesfully initialized TTF\nFailed to Load font\n");
        break;
    }
}

TEST(MissingContent, EveryFileRemovedInTurn) {
    std::vector<MissingFile> files = everyContentFile();
    int picturesSeen = 0;
    for (const MissingFile& file : files) {
        SCOPED_TRACE(file.path);
        picturesSeen += file.said == Said::MissingPicture;
        baselineOutput(file.route);
        TempRunDir dir;
        dir.removeContent(file.path);
        GameRun run = runRoute(dir, file.route);
        // Without the font the state loop never starts; the shut-down still saves.
        bool playable = file.said != Said::FontFailed;
        EXPECT_EQ(run.routeFinished, playable);
        EXPECT_EQ(run.quitNormally, playable);
        EXPECT_EQ(run.settings, defaultSettings);
        expectSaid(file, run.output);
    }
    printf("removed %zu files in turn (%d pictures)\n", files.size(), picturesSeen);
    // The run directory holds the whole content: a missing folder would make this test hollow.
    EXPECT_GE(files.size(), 1u + 49 + 9 + 5 + 36);
}

// The hand is built before main from the process's working directory; a hand built where its
// picture is missing says so once and draws nothing.
TEST(MissingContent, HandWithoutItsPicture) {
    TempRunDir dir;
    dir.removeContent("graphics/hand.png");
    std::string output = captureStdout([] {
        HandCursor hand;
        hand.draw();
    });
    EXPECT_EQ(output, "Missing picture: ./graphics/hand.png (the hand is not drawn)\n");
}

TEST(MissingContent, SettingsThatCannotBeWrittenAreSkippedSilently) {
    TempRunDir dir;
    // The options screen saves on leaving, the shut-down saves again: both must fail quietly.
    RoutePlan route{{Options, Quit}, ""};
    const std::string& baseline = baselineOutput(route);
    // Root writes through a read-only directory; a directory in the file's place stops it too.
    if (geteuid() == 0) fs::create_directory(fs::path(dir.path()) / "settings.dat");
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    GameRun run = runRoute(dir, route);
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(run.routeFinished);
    EXPECT_TRUE(run.quitNormally);
    EXPECT_FALSE(run.settingsFile);
    EXPECT_EQ(run.output, baseline);
}

// A save that fails half-way (a full disk) leaves the player's earlier settings whole.
TEST(MissingContent, AFailingSaveKeepsTheEarlierSettings) {
    const std::string earlier =
        "SoundOn=0\nMusicOn=0\nVolume=64\nStartScreenX=20\nStartScreenY=24\n";
    TempRunDir dir;
    dir.writeFile("settings.dat", earlier);
    forceSaveFailure(SaveStep::Write, ENOSPC);
    testing::internal::CaptureStderr();
    GameRun run = runRoute(dir, {{Options, Quit}, ""});
    std::string errors = testing::internal::GetCapturedStderr();
    forceSaveFailure(SaveStep::None);
    EXPECT_TRUE(run.quitNormally);
    EXPECT_EQ(run.settings, earlier);
    EXPECT_NE(
        errors.find("pentacove: could not save ./settings.dat (write): No space left on device"),
        std::string::npos)
        << errors;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 6);
}

TEST(MissingContent, SettingsOfRandomBytesGiveTheDefaults) {
    std::mt19937 bytes(20240611);
    std::string noise;
    for (int i = 0; i < 4096; ++i)
        noise += static_cast<char>(bytes() % 256);
    noise[0] = '\x9c'; // not the first letter of the first key
    const struct {
        const char* name;
        std::string file;
        std::string written;
    } cases[] = {
        {"random bytes", noise, defaultSettings},
        {"random bytes after a good first line", "SoundOn=0\n" + noise,
         "SoundOn=0\nMusicOn=0\nVolume=128\nStartScreenX=20\nStartScreenY=24\n"},
        {"an empty file", "", defaultSettings},
    };
    RoutePlan route{{Title, Quit}, ""};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempRunDir dir;
        dir.writeFile("settings.dat", c.file);
        GameRun run = runRoute(dir, route);
        EXPECT_TRUE(run.quitNormally);
        EXPECT_EQ(run.settings, c.written);
        EXPECT_EQ(run.output, baselineOutput(route));
    }
}

TEST(MissingContent, NoAudioDeviceRunsTheWholeTourSilently) {
    TempRunDir dir;
    GameRun run = runRoute(dir, tourOfEveryScreen, "no-such-driver");
    EXPECT_TRUE(run.routeFinished);
    EXPECT_TRUE(run.quitNormally);
    EXPECT_EQ(run.settings, defaultSettings);
    EXPECT_FALSE(gameContext.audioAvailable);
    // The two failure lines stand where the success line stood; nothing else changes.
    std::string output = run.output;
    size_t failed = output.find("Failed to initialise sound!\n");
    ASSERT_NE(failed, std::string::npos);
    size_t errorEnd = output.find('\n', failed + 28);
    output.replace(failed, errorEnd + 1 - failed, "Audio Succesfully initialised!\n");
    EXPECT_EQ(output, baselineOutput(tourOfEveryScreen));
}
// A hang-up (the terminal closed, the session ended) on any screen ends the game through its
// shut-down: the settings are written and the state loop closes as usual.
TEST(MissingContent, AHangUpOnEveryScreenEndsThroughTheShutDown) {
    for (int screen :
         {Intro, Title, Story, NextStage, Game, StageClear, Options, Credits, StageSelect}) {
        SCOPED_TRACE(screen);
        TempRunDir dir;
        ScreenRoute route(tourOfEveryScreen.targets);
        WholeGameOptions options;
        options.frameLimit = 20000;
        bool raised = false;
        options.watch = [&](int frame) {
            if (!raised && gameContext.gameState == screen) {
                raised = true;
                raise(SIGHUP);
            }
            if (!raised) route.onFrame(frame);
        };
        std::string output = runWholeGame(ScriptedPad(), options);
        EXPECT_TRUE(raised);
        EXPECT_EQ(gameContext.gameState, Quit);
        EXPECT_EQ(output.substr(output.size() - 18), "Main Switch ended\n");
        EXPECT_EQ(dir.readFile("settings.dat"), defaultSettings);
    }
}

// A FIFO in place of the settings or of a room's file reads as missing, at once, and stays.
TEST(MissingContent, AFifoInPlaceOfAFileReadsAsMissing) {
    const struct {
        const char* path;
        RoutePlan route;
    } cases[] = {{"settings.dat", {{Title, Quit}, ""}}, {"levels/level1.lev", intoRoom(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TempRunDir dir;
        dir.removeContent(c.path);
        ASSERT_EQ(mkfifo((fs::path(dir.path()) / c.path).c_str(), 0600), 0);
        GameRun run = runRoute(dir, c.route);
        EXPECT_TRUE(run.quitNormally);
        if (std::string(c.path) == "settings.dat") {
            EXPECT_EQ(run.output, baselineOutput(c.route));
            // and the shut-down's save leaves it in place: only a regular file is replaced
            EXPECT_TRUE(fs::is_fifo(fs::path(dir.path()) / c.path));
        } else {
            EXPECT_NE(run.output.find("File load Failed:./levels/level1.lev\n"), std::string::npos);
        }
    }
}
} // namespace
