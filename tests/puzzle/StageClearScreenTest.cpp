// The stage-clear screen: the ways out and what they stop, the frame toggle, the frozen clock,
// and the whole road from the solving drop.
#include <gtest/gtest.h>

#include "PuzzleTestRoom.h"
#include "app/AudioIds.h"
#include "app/DailyRoomPlay.h"
#include "app/Screens.h"
#include "desktop/files/BestTimes.h"
#include "desktop/files/PlayerFiles.h"
#include "platform/Clock.h"
#include "puzzle/RoomPack.h"

namespace {

// Where the stage-clear frame picture lies over the board.
const SDL_Rect frameArea = {36, 109, 248, 44};
// Screen size the comparisons assume, 320 by 240, so a whole-screen check also covers the area of
// the frame picture.
const SDL_Rect wholeScreen = {0, 0, 320, 240};

// Puts a painted board and a stopped clock into the shared gameContext, then drives the
// stage-clear screen with scripted button taps, frame by frame. The tests look at what the screen
// leaves behind: the next state, the sound channels, the board cells, the clock and the pixels of
// the back surface. GoogleTest builds a new fixture for each test, so changes to the HeadlessGame
// member do not pass between tests through the fixture object.
class StageClearScreen : public testing::Test {
  protected:
    // Runs after the game member is constructed, which matters because it writes into gameContext.
    // The start and clock times differ by 75, so a clock that moved, or was reset to the start,
    // would no longer read 1075.
    void SetUp() override {
        paintLayer(gameContext.board, boardLayer, smallRoom);
        gameContext.roomNumber = smallRoomNumber;
        gameContext.roomStartTime = 1000;
        gameContext.roomClockTime = 1075;
    }
    HeadlessGame game;
};

// Everything is started with -1 loops, so nothing can fall silent by itself during the few frames
// of a case; a channel found silent was stopped by the screen.
TEST_F(StageClearScreen, WaysOutStopTheMusicAndTheChannels) {
    const struct {
        int button;
        GameState next;
    } cases[] = {{ButtonStart, Story}, {ButtonA, Story}, {ButtonY, Story}, {ButtonSelect, Title}};
    for (const auto& c : cases) {
        ASSERT_EQ(Mix_PlayMusic(gameContext.music[TuneGame1], -1), 0);
        ASSERT_EQ(Mix_PlayChannel(0, gameContext.sounds[SoundStageEnd], -1), 0);
        // Mix_PlayChannel returns the channel it used, so the expected value follows the channel
        // number: 0, 1, then 2.
        ASSERT_EQ(Mix_PlayChannel(1, gameContext.sounds[SoundDrop], -1), 1);
        ASSERT_EQ(Mix_PlayChannel(2, gameContext.sounds[SoundPickup], -1), 2);
        runScreen(StageClear, runStageClearScreen, ScriptedPad().tap(2, c.button));
        EXPECT_EQ(gameContext.gameState, c.next) << "button " << c.button;
        EXPECT_FALSE(Mix_PlayingMusic()) << "button " << c.button;
        EXPECT_FALSE(Mix_Playing(0)) << "button " << c.button;
        EXPECT_FALSE(Mix_Playing(1)) << "button " << c.button;
        EXPECT_TRUE(Mix_Playing(2)) << "button " << c.button; // only channels 0 and 1 stop
        // Channel 2 outlives the screen by design of the case, and -1 halts every channel, so the
        // next button starts from silence.
        Mix_HaltChannel(-1);
    }
}

// A pack's room: Go on leads to the pack's room select on the next label (round to the first
// after the last), Select to the same label; never the story or the title.
TEST_F(StageClearScreen, PackRoomsGoBackToThePacksRoomSelect) {
    std::string room = "; r\n";
    for (const char* row : {".....#####..........", ".....#:::#....1.....", ".....#####....1.....",
                            "..............1....."})
        room += std::string(row) + "\n";
    for (int line = 4; line < boardRows; ++line)
        room += std::string(boardColumns, '.') + "\n";
    auto pack = std::make_shared<RoomPack>(
        parseRoomPack("pentacove rooms 1\ntitle: t\n" + room + room + room, "t.txt"));
    ASSERT_EQ(pack->playableRooms(), 3) << pack->refusals().front();
    gameContext.roomPack = pack;
    const struct {
        int room, button, cursor;
    } cases[] = {{1, ButtonA, 1}, {3, ButtonStart, 0}, {2, ButtonSelect, 7}};
    for (const auto& c : cases) {
        gameContext.roomNumber = c.room;
        gameContext.packCursor = 7;
        runScreen(StageClear, runStageClearScreen, ScriptedPad().tap(2, c.button));
        EXPECT_EQ(gameContext.gameState, StageSelect) << c.room;
        EXPECT_EQ(gameContext.packCursor, c.cursor) << c.room;
    }
}

// Today's room: its plate holds the result line, broken after the date, and the day's best;
// both ways out go back to the title and the 36 rooms.
TEST_F(StageClearScreen, TodaysRoomShowsItsResultAndGoesBackToTheTitle) {
    for (int button : {ButtonA, ButtonSelect}) {
        ASSERT_TRUE(openDailyRoom(20821, 20821)); // 2027-01-03
        gameContext.roomStartTime = 1000;
        gameContext.roomClockTime = 1161;
        testing::internal::CaptureStderr();
        keepDailyTime(161, false);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "Pentacove 2027-01-03: 2:41, no hints, streak 1\n");
        int plateRows = 0;
        runScreen(StageClear, runStageClearScreen, ScriptedPad().tap(6, button), [&](int frame) {
            if (frame != 3) return;
            // The plate's blue as the display holds it.
            SDL_PixelFormat* format = gameContext.backSurface->format;
            Uint8 r, g, b;
            SDL_GetRGB(SDL_MapRGB(format, 24, 40, 104), format, &r, &g, &b);
            for (int y = 150; y < 240; ++y) {
                bool plate = false;
                for (int x = 40; x < 280 && !plate; ++x)
                    plate = backPixel(x, y) == Uint32(r << 16 | g << 8 | b);
                plateRows += plate;
            }
        });
        EXPECT_EQ(gameContext.gameState, Title);
        EXPECT_FALSE(dailyInPlay());
        // Three lines of text on the plate, where a room of the 36 has two.
        EXPECT_GE(plateRows, 3 * TTF_FontHeight(gameContext.font)) << plateRows;
    }
}

// Ten buttons are tapped on frames 2 to 11, which leaves frame at 12, and Select on frame 13 ends
// the screen. Had one of the ten left early, the frame count would fall short.
TEST_F(StageClearScreen, ButtonsThatDoNotLeaveKeepTheBoardAndClock) {
    ScriptedPad pad;
    int frame = 2;
    for (int button :
         {ButtonUp, ButtonUpLeft, ButtonLeft, ButtonDownLeft, ButtonDown, ButtonDownRight,
          ButtonRight, ButtonUpRight, ButtonStickClick, ButtonVolumeUp})
        pad.tap(frame++, button);
    pad.tap(frame + 1, ButtonSelect);
    int frames = 0;
    runScreen(StageClear, runStageClearScreen, pad, [&](int) {
        // Five seconds pass on the fake clock per frame, so a screen that still updated the room
        // clock would move it far from 1075.
        advanceFakeClock(5000);
        ++frames;
    });
    // Frames are numbered from 0 and the one on which Select is tapped is still presented, so
    // frames 0 to 13 make 14, which is frame + 2.
    EXPECT_EQ(frames, frame + 2);
    EXPECT_EQ(gameContext.roomClockTime, 1075);
    EXPECT_EQ(gameContext.board[boardLayer][10][10], 1);
    EXPECT_TRUE(requestedSounds().empty());
}

// Each frame is compared with the first one, when the picture is showing: a large difference means
// hidden, none means shown. B and X each toggle on two taps, while L hides and R brings the
// picture back.
TEST_F(StageClearScreen, FrameButtonsHideAndShowTheFramePicture) {
    SDL_Surface* shown = nullptr;
    std::vector<int> framePixelsChanged;
    ScriptedPad pad;
    int frame = 2;
    for (int button : {ButtonB, ButtonB, ButtonL, ButtonR, ButtonX, ButtonX})
        pad.tap(frame++, button);
    pad.tap(frame, ButtonSelect);
    runScreen(StageClear, runStageClearScreen, pad, [&](int f) {
        SDL_Surface* now = copyBackSurface();
        // The first copy becomes the reference and is kept until the screen ends; later copies are
        // freed at the end of their own callback.
        if (!shown) {
            shown = now;
            return;
        }
        // Frames before 2 come ahead of the first tap, so leaving them out makes entry i belong to
        // the tap on frame i + 2; entry 2, for example, is L on frame 4.
        if (f >= 2) framePixelsChanged.push_back(differingPixels(shown, now, frameArea));
        // Nothing outside the frame picture changes from frame to frame.
        SDL_Rect above = {0, 0, 320, 109};
        EXPECT_EQ(differingPixels(shown, now, above), 0) << "frame " << f;
        SDL_FreeSurface(now);
    });
    SDL_FreeSurface(shown);
    // Six button frames plus the Select frame, 2 to 8, give seven entries. The assertion stops the
    // test before the indexing below could run past the end; the seventh entry itself is not
    // compared.
    ASSERT_EQ(framePixelsChanged.size(), 7u);
    EXPECT_GT(framePixelsChanged[0], 100); // hidden
    EXPECT_EQ(framePixelsChanged[1], 0);   // shown again
    EXPECT_GT(framePixelsChanged[2], 100);
    EXPECT_EQ(framePixelsChanged[3], 0);
    EXPECT_GT(framePixelsChanged[4], 100);
    EXPECT_EQ(framePixelsChanged[5], 0);
}

TEST_F(StageClearScreen, DoesNothingWhenEnteredInAnotherState) {
    // The state is Title and the script is empty, so the screen has to return by itself, before
    // presenting a frame.
    runScreen(Title, runStageClearScreen, ScriptedPad());
    EXPECT_EQ(framesPresented(), 0);
}

// From the solving drop: the stage-clear screen shows the board and the time exactly as the
// puzzle's last frame showed them, without the hand.
TEST(PuzzleToStageClear, ShowsTheSolvedBoardAndTheStoppedClock) {
    HeadlessGame game;
    writeLevelFile(smallRoomNumber, smallRoom);
    gameContext.roomNumber = smallRoomNumber;
    // One script serves both screens. The taps up to A on 15 solve the room; X on 20 then hides
    // the frame picture and A on 24 leaves for Story.
    ScriptedPad pad = ScriptedPad()
                          .hold(1, 2, ButtonDown)
                          .tap(4, ButtonA)
                          .tap(5, ButtonB)
                          .hold(6, 11, ButtonUpLeft)
                          .hold(12, 13, ButtonUp)
                          .tap(15, ButtonA)
                          .tap(20, ButtonX)
                          .tap(24, ButtonA);
    SDL_Surface* solved = nullptr;
    SDL_Surface* cleared = nullptr;
    runScreen(Game, runPuzzleScreen, pad, [&](int) {
        advanceFakeClock(1000);
        // Only the newest copy is kept, so after the loop solved holds the last frame of the
        // puzzle. On the first call it is still null, which SDL_FreeSurface accepts.
        SDL_FreeSurface(solved);
        solved = copyBackSurface();
    });
    ASSERT_EQ(gameContext.gameState, StageClear);
    // Read after the puzzle ends and before the next screen runs, as the value that must not move
    // while the fake clock goes on.
    int32_t clock = gameContext.roomClockTime;
    std::string output = captureStdout([&] {
        watchFrames([&](int frame) {
            advanceFakeClock(1000);
            // Frame 21 follows the X tap on 20, so the frame picture no longer covers the board
            // and the whole screen can match the solved one.
            if (frame == 21) cleared = copyBackSurface();
        });
        runStageClearScreen();
        // The watcher refers to local variables of this test, so it is removed before they go out
        // of scope.
        watchFrames(nullptr);
    });
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(differingPixels(solved, cleared, wholeScreen), 0);
    EXPECT_EQ(gameContext.roomClockTime, clock);
    EXPECT_EQ(gameContext.gameState, Story);
    EXPECT_EQ(output, "");
    SDL_FreeSurface(solved);
    SDL_FreeSurface(cleared);
}

// The solving drop keeps the room's time as the stopped clock shows it; a better time is a new
// best, shown under the banner with the best so far; a slower one leaves the best as it was.
TEST(PuzzleToStageClear, KeepsTheTimeAndShowsItWithTheBestUnderTheBanner) {
    HeadlessGame game;
    writeLevelFile(smallRoomNumber, smallRoom);
    gameContext.roomNumber = smallRoomNumber;
    // The same solving moves as above, then Select on 30, which leaves the stage-clear screen
    // without touching the frame picture.
    ScriptedPad pad = ScriptedPad()
                          .hold(1, 2, ButtonDown)
                          .tap(4, ButtonA)
                          .tap(5, ButtonB)
                          .hold(6, 11, ButtonUpLeft)
                          .hold(12, 13, ButtonUp)
                          .tap(15, ButtonA)
                          .tap(30, ButtonSelect);
    // The solve takes 15 clock steps, so 2000 ms a frame gives 30 s and a first best, 3000 gives
    // 45 s and leaves 30 standing, and 1000 gives 15 s, a new best. The order matters, as each row
    // builds on the best kept by the rows before it.
    const struct {
        int millisecondsAFrame;
        bool newBest;
        int best;
    } solves[] = {{2000, true, 30}, {3000, false, 30}, {1000, true, 15}};
    SDL_Surface* plain = nullptr;
    for (const auto& solve : solves) {
        runScreen(Game, runPuzzleScreen, pad,
                  [&](int) { advanceFakeClock(solve.millisecondsAFrame); });
        ASSERT_EQ(gameContext.gameState, StageClear);
        EXPECT_EQ(gameContext.lastSolve.seconds,
                  gameContext.roomClockTime - gameContext.roomStartTime);
        EXPECT_EQ(gameContext.lastSolve.result.newBest, solve.newBest);
        EXPECT_EQ(gameContext.lastSolve.result.best, solve.best);
        EXPECT_FALSE(gameContext.lastSolve.hinted);
        watchFrames([&](int frame) {
            // Copied during the first solve only, while the times read 30 s; the null check keeps
            // later solves from overwriting the pointer and losing the surface.
            if (frame == 18 && !plain) plain = copyBackSurface();
        });
        runStageClearScreen();
        watchFrames(nullptr);
    }
    // The last screen under the banner differs from the first (a new best of 15 s, not 30 s);
    // above the banner nothing does.
    ASSERT_NE(plain, nullptr);
    // The banner covers rows 109 to 152, so the first area starts right below it at 153 and the
    // second, rows 20 to 108, ends right above it.
    SDL_Rect underBanner = {36, 153, 248, 50}, aboveBanner = {0, 20, 320, 89};
    EXPECT_GT(differingPixels(plain, gameContext.backSurface, underBanner), 0);
    EXPECT_EQ(differingPixels(plain, gameContext.backSurface, aboveBanner), 0);
    // Reads the file back from disk, which shows that the 15 s best was saved and not just held in
    // memory.
    EXPECT_EQ(loadBestTimes(playerDataFile("besttimes.txt")).rooms[smallRoomNumber].hintFree, 15);
    SDL_FreeSurface(plain);
}

} // namespace
