// The help is true: every button a screen's table lists, pressed on the screen, does what the
// row's words say (it leads where they say, or it changes what the screen shows or keeps).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "app/AudioIds.h"
#include "app/DailyRoomPlay.h"
#include "app/ScreenButtons.h"
#include "app/Screens.h"
#include "platform/Buttons.h"
#include "puzzle/PuzzleTestRoom.h"
#include "support/ScreenRun.h"
#include "support/ScriptedMouse.h"

namespace {

// What a run leaves behind, as far as a button can change it.
struct Outcome {
    int state = -1, volume = 0, offsetX = 0, offsetY = 0, roomNumber = 0;
    bool soundOn = false, musicOn = false, shapeHeld = false, hinted = false;
    std::vector<int> sounds;
    uint64_t picture = 0; // a hash of the back surface on the frame looked at; 0 when gone

    auto fields() const {
        return std::tie(state, volume, offsetX, offsetY, roomNumber, soundOn, musicOn, shapeHeld,
                        hinted, sounds, picture);
    }
    bool operator!=(const Outcome& other) const { return fields() != other.fields(); }
};

uint64_t pictureHash() {
    const SDL_Surface* back = gameContext.backSurface;
    uint64_t hash = 1469598103934665603u;
    const auto* pixels = static_cast<const unsigned char*>(back->pixels);
    for (int y = 0; y < back->h; ++y)
        for (int x = 0; x < back->w * back->format->BytesPerPixel; ++x)
            hash = (hash ^ pixels[y * back->pitch + x]) * 1099511628211u;
    return hash;
}

Outcome outcomeNow(bool withPicture) {
    const GameContext& g = gameContext;
    return {g.gameState,
            g.volume,
            g.screenOffsetX,
            g.screenOffsetY,
            g.roomNumber,
            g.soundOn,
            g.musicOn,
            g.shapeHeld,
            g.roomHinted,
            requestedSounds(),
            withPicture ? pictureHash() : 0};
}

// Presses that bring a screen to a place; returns the frame the tested press comes on.
using Place = std::function<int(ScriptedPad&)>;

struct ScreenCase {
    const char* name;
    GameState state;
    void (*run)();
    std::vector<ButtonWords> rows;
    std::vector<Place> places; // a row's button must do its part from one of them
    std::function<void()> prepare;
    int settle; // frames from the press to the frame looked at
    std::vector<PointerWords> pointer = {};
};

constexpr int Stays = -1;  // the screen stays, and something it shows or keeps changes
constexpr int Leaves = -2; // to another screen, which depends on the place

// What each row's words promise.
const std::map<std::string, int> promises = {
    {"title/Move the hand", Stays},
    {"title/Choose", Leaves},
    {"title/Quit the game", Quit},
    {"title/Move the picture", Stays},
    {"title/Continue", Story},
    {"title/Today's room", Game},
    {"story/Next page", Stays},
    {"story/Skip the story", NextStage},
    {"story/Back to the title", Title},
    {"password/Move the hand", Stays},
    {"password/Type the letter", Stays},
    {"password/Back to the title", Title},
    {"options/Move the hand", Stays},
    {"options/Change", Stays},
    {"options/Back to the title", Title},
    {"credits/Back to the title", Title},
    {"intro/Go on", Title},
    {"intro/Quit the game", Quit},
    {"puzzle room/Move", Stays},
    {"puzzle room/Pick up, put down", Stays},
    {"puzzle room/Turn", Stays},
    {"puzzle room/Mirror top-bottom", Stays},
    {"puzzle room/Mirror left-right", Stays},
    {"puzzle room/Undo", Stays},
    {"puzzle room/Hint", Stays},
    {"puzzle room/Restart the room", Stays},
    {"puzzle room/Leave the room", Title},
    {"room solved/Go on", Story},
    {"room solved/Show the board", Stays},
    {"room solved/Back to the title", Title},
    {"the walk/Enter the building", Game},
    {"the walk/Back to the title", Title},
    {"first walk/Enter the building", Game},
    {"first walk/Back to the title", Title},
    {"room select/Move the hand", Stays},
    {"room select/Play the room", Story},
    {"room select/Back to the title", Title},
};

class ButtonTables : public testing::Test {
  protected:
    // The screen run from `place`, with `button` pressed (noButton: not), looked at `settle`
    // frames after. A held row's button is held while Right is tapped.
    Outcome run(const ScreenCase& screen, const Place& place, int button, bool held) {
        gameContext.volume = 64;
        closeDailyRoom(); // a title's D may have left today's room in play
        if (screen.prepare) screen.prepare();
        ScriptedPad pad;
        int frame = place(pad);
        if (held) pad.tap(frame + 2, ButtonRight);
        if (button != noButton && held) pad.press(frame, button).release(frame + 4, button);
        if (button != noButton && !held) pad.tap(frame, button);
        int look = frame + screen.settle;
        Outcome seen;
        watchFrames([&](int f) {
            if (f != look) return;
            seen = outcomeNow(true);
            gameContext.gameState = Quit; // enough: the screen ends here
        });
        runScreen(game, screen.state, screen.run, pad, look + 60);
        watchFrames(nullptr);
        if (seen.state < 0) seen = outcomeNow(false); // the screen left before
        return seen;
    }

    // The same with the pointer used as the row says, at the middle of its area (the picture
    // lies inside the TV output's borders). A walk is given time to get there.
    Outcome runPointer(const ScreenCase& screen, const Place& place, const PointerWords& row) {
        gameContext.volume = 64;
        if (screen.prepare) screen.prepare();
        ScriptedPad pad;
        int frame = place(pad) + 1;
        ScriptedMouse mouse;
        const PointerArea& area = row.area;
        int x = gameContext.screenOffsetX + area.x + area.cellWidth * area.columns / 2;
        int y = gameContext.screenOffsetY + area.y + area.cellHeight * area.rows / 2;
        usePointer(mouse, row.use, frame, x, y);
        int look = frame + screen.settle + (screen.state == NextStage ? 200 : 0);
        Outcome seen;
        watchFrames(mouse.observer([&](int f) {
            if (f != look) return;
            seen = outcomeNow(true);
            gameContext.gameState = Quit;
        }));
        runScreen(game, screen.state, screen.run, pad, look + 60);
        watchFrames(nullptr);
        SDL_SetModState(KMOD_NONE);
        if (seen.state < 0) seen = outcomeNow(false);
        return seen;
    }

    static void usePointer(ScriptedMouse& mouse, PointerUse use, int frame, int x, int y) {
        bool shift = use == PointerUse::ShiftRightClick || use == PointerUse::ShiftWheel;
        if (shift) mouse.shift(frame, true);
        switch (use) {
        case PointerUse::Hover:
            mouse.move(frame, x, y);
            break;
        case PointerUse::Click:
            mouse.click(frame, x, y);
            break;
        case PointerUse::RightClick:
        case PointerUse::ShiftRightClick:
            mouse.click(frame, x, y, SDL_BUTTON_RIGHT);
            break;
        case PointerUse::MiddleClick:
            mouse.click(frame, x, y, SDL_BUTTON_MIDDLE);
            break;
        case PointerUse::Wheel:
        case PointerUse::ShiftWheel:
            mouse.wheel(frame, x, y);
            break;
        case PointerUse::Release:
            break;
        }
        if (shift) mouse.shift(frame + 1, false);
    }

    bool keeps(int promise, const ScreenCase& screen, const Outcome& before, const Outcome& after) {
        if (promise == Stays) return after.state == screen.state && after != before;
        if (promise == Leaves) return after.state != screen.state && after.state != before.state;
        return after.state == promise;
    }

    // The TV output, where the title can move the picture (a display it fills leaves it nowhere
    // to go).
    HeadlessGame game{tvOutputStart()};
};

// The buttons a row stands for: its own, and for "any other button" every console button no
// other row lists.
std::vector<int> buttonsOf(const ButtonWords& row, const std::vector<ButtonWords>& rows) {
    std::vector<int> buttons;
    for (std::initializer_list<int> list : {row.named, row.also})
        for (int button : list)
            if (button != AnyOtherButton) buttons.push_back(button);
    if (!rowLists(row, AnyOtherButton)) return buttons;
    for (int button = 0; button < padButtonCount; ++button) {
        bool listed = false;
        for (const ButtonWords& other : rows)
            listed = listed || rowLists(other, button);
        if (!listed) buttons.push_back(button);
    }
    return buttons;
}

Place at(int frame) {
    return [frame](ScriptedPad&) { return frame; };
}

Place after(std::vector<int> moves) {
    return [moves](ScriptedPad& pad) {
        int frame = 2;
        pressAll(pad, frame, moves);
        return frame;
    };
}

std::vector<ButtonWords> rowsOf(int state) {
    const ScreenButtons* screen = screenButtonsOf(state);
    return screen ? screen->rows : std::vector<ButtonWords>{};
}

std::vector<PointerWords> pointerOf(int state) {
    const ScreenButtons* screen = screenButtonsOf(state);
    return screen ? screen->pointer : std::vector<PointerWords>{};
}

std::vector<ScreenCase> screenCases() {
    auto room = [](int number) { return [number] { gameContext.roomNumber = number; }; };
    auto title = [] {
        std::ofstream("progress.txt") << "furthest room 9\n";
        gameContext.roomNumber = 0;
    };
    auto puzzleRoom = [] {
        writeLevelFile(smallRoomNumber,
                       {"", "", "", "", "", "", "", "", "          11", "          1"});
        gameContext.roomNumber = smallRoomNumber;
    };
    Place carrying = [](ScriptedPad& pad) {
        pad.tap(1, ButtonA);
        return 3;
    };
    Place atTheRightDoor = [](ScriptedPad& pad) {
        pad.hold(0, 13, ButtonRight);
        return 14;
    };
    return {
        {"title", Title, runTitleScreen, rowsOf(Title), {after({}), after({ButtonDown})}, title, 6},
        {"story", Story, runStoryScreen, rowsOf(Story), {at(3)}, room(0), 6},
        {"password",
         Password,
         runPasswordEntry,
         rowsOf(Password),
         {after({}), after({ButtonDown, ButtonRight})},
         room(0),
         6},
        {"options",
         Options,
         runOptionsScreen,
         rowsOf(Options),
         {after({}), after({ButtonDown})},
         room(0),
         6},
        {"credits", Credits, runCreditsScreen, rowsOf(Credits), {at(3)}, room(0), 6},
        {"intro", Intro, runIntroScreen, rowsOf(Intro), {at(3)}, room(0), 6},
        {"puzzle room", Game, runPuzzleScreen, rowsOf(Game), {at(1), carrying}, puzzleRoom, 6},
        {"room solved", StageClear, runStageClearScreen, rowsOf(StageClear), {at(2)}, room(7), 6},
        {"the walk", NextStage, runOverworldScene, rowsOf(NextStage), {at(1)}, room(12), 40},
        {"first walk",
         NextStage,
         runFirstWalkScene,
         firstWalkButtonWords(),
         {atTheRightDoor},
         room(0),
         40},
        {"room select",
         StageSelect,
         runRoomSelect,
         rowsOf(StageSelect),
         {after({}), after({ButtonDown, ButtonRight})},
         room(0),
         6},
    };
}

// The screens with their pointer rows: the first walk's are its own.
std::vector<ScreenCase> pointerCases() {
    std::vector<ScreenCase> cases = screenCases();
    for (ScreenCase& screen : cases)
        screen.pointer = std::string(screen.name) == "first walk" ? firstWalkPointerWords()
                                                                  : pointerOf(screen.state);
    return cases;
}

// The row of the table a pointer row acts as.
const ButtonWords* rowActedAs(const ScreenCase& screen, int button) {
    for (const ButtonWords& row : screen.rows)
        if (rowLists(row, button)) return &row;
    for (const ButtonWords& row : screen.rows)
        if (rowLists(row, AnyOtherButton)) return &row;
    return nullptr;
}

// The pointer is true to the help as well: every use a screen's pointer rows list, made in the
// middle of the row's area, does what the row it acts as says.
TEST_F(ButtonTables, EveryPointerRowDoesWhatTheRowItActsAsSays) {
    for (const ScreenCase& screen : pointerCases()) {
        std::vector<Outcome> before;
        for (const Place& place : screen.places)
            before.push_back(run(screen, place, noButton, false));
        for (const PointerWords& words : screen.pointer) {
            if (words.says.actsAs == noButton || words.use == PointerUse::Release) continue;
            const ButtonWords* row = rowActedAs(screen, words.says.actsAs);
            ASSERT_TRUE(row) << screen.name << ": " << words.says.pointer;
            std::string key = std::string(screen.name) + "/" + row->does;
            ASSERT_TRUE(promises.count(key)) << key;
            bool kept = false;
            for (size_t i = 0; i < screen.places.size() && !kept; ++i)
                kept = keeps(promises.at(key), screen, before[i],
                             runPointer(screen, screen.places[i], words));
            EXPECT_TRUE(kept) << key << ", pointer: " << words.says.pointer;
        }
    }
}

TEST_F(ButtonTables, EveryListedButtonDoesWhatItsRowSays) {
    for (const ScreenCase& screen : screenCases()) {
        ASSERT_FALSE(screen.rows.empty()) << screen.name;
        std::vector<Outcome> before;
        for (const Place& place : screen.places)
            before.push_back(run(screen, place, noButton, false));
        for (const ButtonWords& row : screen.rows) {
            if (std::string(row.does) == "Volume") continue; // the pump's, tested below
            std::string key = std::string(screen.name) + "/" + row.does;
            ASSERT_TRUE(promises.count(key)) << key << ": a row the test does not know";
            for (int button : buttonsOf(row, screen.rows)) {
                bool kept = false;
                for (size_t i = 0; i < screen.places.size() && !kept; ++i) {
                    Outcome plain =
                        row.held ? run(screen, screen.places[i], noButton, true) : before[i];
                    Outcome pressed = run(screen, screen.places[i], button, row.held);
                    kept = keeps(promises.at(key), screen, plain, pressed);
                }
                EXPECT_TRUE(kept) << key << ", button " << button;
            }
        }
    }
}

TEST_F(ButtonTables, VolumeRowsChangeTheVolume) {
    for (const ScreenCase& screen : screenCases())
        for (const ButtonWords& row : screen.rows) {
            if (std::string(row.does) != "Volume") continue;
            EXPECT_EQ(run(screen, screen.places[0], ButtonVolumeUp, false).volume, 72)
                << screen.name;
            EXPECT_EQ(run(screen, screen.places[0], ButtonVolumeDown, false).volume, 56)
                << screen.name;
        }
}

// The help has one page for the walks: the first walk's rows say the same as the others'.
TEST_F(ButtonTables, BothWalksShareTheirWords) {
    std::vector<ButtonWords> first = firstWalkButtonWords(), other = rowsOf(NextStage);
    ASSERT_EQ(first.size(), other.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_STREQ(first[i].does, other[i].does);
        EXPECT_EQ(std::vector<int>(first[i].named), std::vector<int>(other[i].named));
        EXPECT_EQ(std::vector<int>(first[i].also), std::vector<int>(other[i].also));
    }
}

TEST(ButtonNotes, EachButtonSaysWhatItDoesWhere) {
    std::map<int, std::string> notes = buttonNotes();
    EXPECT_EQ(notes[ButtonB], "skip the story (story); back to the title (password, options, "
                              "room select); turn (puzzle room); show the board (room solved)");
    EXPECT_EQ(notes[ButtonHint], "hint (puzzle room)");
    EXPECT_EQ(notes.count(ButtonHelp), 0u);
}

} // namespace
