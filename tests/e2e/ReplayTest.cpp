// The whole game played through the pad as a player would: from the intro through all 36
// rooms to the credits, and two shorter roads through a password and the room select.
// Each road is a recorded replay (tests/e2e/expected/NAME.replay) played exactly as it was
// recorded, so that a change of the game's timing shows as a failure. With
// PENTACOVE_RECORD_REPLAYS set, the autoplayer plays each road afresh instead and writes its
// replay and the expected output: do that only when the game changes on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RoadPlayer.h"
#include "app/GameContext.h"
#include "menus/PasswordTable.h"
#include "platform/input/ReplayFile.h"
#include "support/Harness.h"

namespace {
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string expectedPath(const std::string& name, const char* extension) {
    return std::string(SOURCE_DIR) + "/tests/e2e/expected/" + name + extension;
}

bool recordingReplays() {
    return getenv("PENTACOVE_RECORD_REPLAYS") != nullptr;
}

// Compares the game's output with the expected file kept beside the tests; when recording it
// writes the file instead.
void expectOutput(const std::string& output, const std::string& name) {
    std::string path = expectedPath(name, ".txt");
    if (recordingReplays()) {
        std::ofstream(path) << output;
        return;
    }
    EXPECT_EQ(output, readText(path)) << "expected output: " << path;
}

// The overworld shows the password of the room just solved, in its own colour, centred at y 25.
void expectPasswordOnScreen(int room, std::vector<std::string>& problems) {
    const char* word = passwordTable[room];
    SDL_Color colour = {25, 50, 50, 0};
    SDL_Surface* text = TTF_RenderText_Solid(gameContext.font, word, colour);
    ASSERT_NE(text, nullptr);
    int left = 160 - text->w / 2, wrong = 0, inked = 0;
    SDL_Surface* back = gameContext.backSurface;
    Uint8 r, g, b;
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x) {
            if (static_cast<Uint8*>(text->pixels)[y * text->pitch + x] == 0) continue;
            ++inked;
            Uint16 pixel =
                static_cast<Uint16*>(back->pixels)[(25 + y) * back->pitch / 2 + left + x];
            SDL_GetRGB(pixel, back->format, &r, &g, &b);
            if (std::abs(r - 25) > 8 || std::abs(g - 50) > 4 || std::abs(b - 50) > 8) ++wrong;
        }
    SDL_FreeSurface(text);
    if (inked == 0 || wrong > 0)
        problems.push_back("password " + std::string(word) + " not shown after room " +
                           std::to_string(room));
}

// Screenshots of the real screens, taken on the way: (state, frames on show, room number).
struct Shot {
    int state, frame, room;
    const char* name;
};
const Shot shots[] = {
    {Intro, 8, 0, "intro-wipe"},
    {Intro, 20, 0, "intro-logo"},
    {Title, 1, 0, "title"},
    {Story, 70, 0, "story"},
    {NextStage, 10, 0, "first-walk"},
    {Game, 1, 1, "room-1-start"},
    {Game, 30, 12, "room-12-play"},
    {Game, 1, 36, "room-36-start"},
    {StageClear, 1, 12, "stage-clear"},
    {NextStage, 25, 12, "overworld-bridge"},
    {NextStage, 60, 11, "overworld-gift"},
    {NextStage, 75, 11, "overworld-gift-landing"},
    {NextStage, 100, 20, "overworld-password"},
    {Credits, 4, 36, "credits"},
    {Password, 12, 0, "password"},
    {StageSelect, 3, 0, "room-select"},
    {Story, 70, 11, "story-room-11"},
    {Options, 3, 0, "options"},
};

void takeShots(int state, int frame) {
    for (const Shot& shot : shots)
        if (shot.state == state && shot.frame == frame && shot.room == gameContext.roomNumber)
            savePng(gameContext.backSurface,
                    std::string(RUN_DIR) + "/../screenshots/" + shot.name + ".png");
}

struct Road {
    const char* name;
    RoadPlan plan;
    std::vector<int> expectedRooms;
};

std::vector<int> roomsFrom(int first, int last) {
    std::vector<int> rooms;
    for (int room = first; room <= last; ++room)
        rooms.push_back(room);
    return rooms;
}

// The recorded presses of a road, as the scripted pad plays them.
ScriptedPad recordedPad(const std::vector<ScriptedPress>& presses) {
    ScriptedPad pad;
    for (const ScriptedPress& press : presses)
        press.down ? pad.press(press.frame, press.button) : pad.release(press.frame, press.button);
    return pad;
}

void playRoad(const Road& road) {
    TempRunDir dir;
    bool recording = recordingReplays();
    std::string replay = expectedPath(road.name, ".replay");
    std::vector<ScriptedPress> presses =
        recording ? std::vector<ScriptedPress>{} : readReplay(replay);
    ASSERT_TRUE(recording || !presses.empty()) << "no presses in " << replay;
    RoadPlayer player(road.plan, recording);
    player.onScreen = takeShots;
    std::vector<std::string> passwordProblems;
    int passwordsChecked = 0;
    player.onPasswordShown = [&](int room) {
        expectPasswordOnScreen(room, passwordProblems);
        ++passwordsChecked;
    };
    WholeGameOptions options;
    // The replay's last press quits from the title; a game whose timing has moved misses its
    // presses and is stopped (a failure) soon after the replay has run out.
    options.frameLimit = recording ? 400000 : presses.back().frame + 300;
    options.watch = [&](int frame) { player.onFrame(frame); };
    std::string output = runWholeGame(recordedPad(presses), options);
    if (recording) {
        EXPECT_TRUE(writeReplay(replay, player.recording())) << replay;
    }
    SCOPED_TRACE("replay: " + replay);
    expectOutput(output, road.name);
    EXPECT_EQ(player.solvedRooms(), road.expectedRooms);
    EXPECT_EQ(player.problems, std::vector<std::string>{});
    EXPECT_EQ(passwordProblems, std::vector<std::string>{});
    EXPECT_GT(passwordsChecked, 0);
    EXPECT_TRUE(dir.exists("settings.dat"));
}

TEST(Replay, NewGameThroughAllRoomsToTheCredits) {
    playRoad({"full-game", {{1}, "", 0, 0}, roomsFrom(1, 36)});
}

TEST(Replay, PasswordResumesAtItsRoom) {
    // A look at the options first: leaving them writes the settings and returns to the title.
    playRoad({"password", {{3, 2}, passwordTable[20], 0, 22}, roomsFrom(21, 22)});
}

TEST(Replay, RoomSelectOpensWithTheSpecialPassword) {
    playRoad({"room-select", {{2}, "RUSK", 11, 12}, {12}});
}
} // namespace
