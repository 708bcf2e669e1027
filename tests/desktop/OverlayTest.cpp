// The help and pause overlays over every screen: drawn over a dimmed copy of the screen, and
// the screen under them frozen (its frames after closing are the frames it would have shown,
// its clock included), with the buttons pressed over them kept from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Screens.h"
#include "desktop/overlays/Overlays.h"
#include "platform/Clock.h"
#include "support/ScreenRun.h"

namespace {
struct ScreenCase {
    const char* name;
    GameState state;
    void (*screen)();
    int32_t room;
};
const ScreenCase screens[] = {
    {"intro", Intro, runIntroScreen, 0},
    {"title", Title, runTitleScreen, 0},
    {"story", Story, runStoryScreen, 0},
    {"password", Password, runPasswordEntry, 0},
    {"options", Options, runOptionsScreen, 0},
    {"credits", Credits, runCreditsScreen, 0},
    {"roomselect", StageSelect, runRoomSelect, 0},
    {"firstwalk", NextStage, runFirstWalkScene, 0},
    {"overworld", NextStage, runOverworldScene, 3},
    {"puzzle", Game, runPuzzleScreen, 1},
    {"stageclear", StageClear, runStageClearScreen, 1},
};

const SDL_Color lavender = {0xb3, 0x9d, 0xdb, 0};

// The raw pixel, to compare with a colour mapped into the surface's format.
Uint32 pixelOf(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                      x * surface->format->BytesPerPixel;
    Uint32 raw = surface->format->BytesPerPixel == 2 ? *reinterpret_cast<const Uint16*>(at)
                                                     : *reinterpret_cast<const Uint32*>(at);
    SDL_UnlockSurface(surface);
    return raw;
}

uint64_t pictureHash(SDL_Surface* surface) {
    uint64_t hash = 1469598103934665603ull;
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        for (int x = 0; x < surface->w * surface->format->BytesPerPixel; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    SDL_UnlockSurface(surface);
    return hash;
}

// What a run of a screen showed: the screen's own frames (not the overlay's), the clock
// it read, and the overlay's picture in the middle of it.
struct Shown {
    std::vector<uint64_t> frames;
    std::vector<uint32_t> ticks;
    std::vector<int> hands; // the puzzle room's hand (not drawn without its picture)
    std::string output;
    int overlayFrames = 0;
    std::shared_ptr<SDL_Surface> overlay; // freed with the last copy
};

// Runs the screen for `frames` of its own frames, with the help open from `openAt` for
// `helpFrames` frames (none when 0); a second passes on the wall clock every frame.
Shown runWithHelp(const ScreenCase& c, int openAt, int helpFrames, int frames = 40,
                  ScriptedPad pad = {}) {
    HeadlessGame game;
    gameContext.roomNumber = c.room;
    if (helpFrames) pad.tap(openAt, ButtonHelp).tap(openAt + helpFrames, ButtonHelp);
    pad.tap(frames + helpFrames, ButtonSelect).tap(frames + helpFrames + 2, ButtonStart);
    Shown shown;
    watchFrames([&](int frame) {
        advanceFakeClock(1000);
        if (!overlayShowing()) {
            shown.frames.push_back(pictureHash(gameContext.backSurface));
            shown.ticks.push_back(platformTicks());
            const HandPlace& hand = gameContext.handCursor.place;
            shown.hands.push_back(hand.column * 100 + hand.row);
            return;
        }
        if (++shown.overlayFrames == helpFrames / 2)
            shown.overlay.reset(
                SDL_ConvertSurface(gameContext.screen, gameContext.screen->format, 0),
                SDL_FreeSurface);
        (void)frame;
    });
    shown.output = runScreen(game, c.state, c.screen, pad, frames + helpFrames + 200).output;
    return shown;
}

TEST(Overlays, TheHelpFreezesEveryScreenUnderIt) {
    for (const ScreenCase& c : screens) {
        Shown plain = runWithHelp(c, 12, 0);
        Shown helped = runWithHelp(c, 12, 20);
        EXPECT_EQ(helped.overlayFrames, 20) << c.name;
        EXPECT_EQ(helped.frames, plain.frames) << c.name;
        EXPECT_EQ(helped.ticks, plain.ticks) << c.name;
        EXPECT_EQ(helped.hands, plain.hands) << c.name;
        EXPECT_EQ(helped.output, plain.output) << c.name;
        EXPECT_NE(helped.overlay, nullptr) << c.name;
    }
}

// The panel is drawn, fits the screen with a margin, and the screen around it is dimmed.
TEST(Overlays, TheHelpPanelIsDrawnOverADimmedScreen) {
    const char* folder = std::getenv("PENTACOVE_SHOTS");
    for (const ScreenCase& c : screens) {
        Shown helped = runWithHelp(c, 12, 6, 14);
        ASSERT_NE(helped.overlay, nullptr) << c.name;
        SDL_Surface* shot = helped.overlay.get();
        Uint32 edge = SDL_MapRGB(shot->format, lavender.r, lavender.g, lavender.b);
        int top = 0;
        while (top < 240 && pixelOf(shot, 160, top) != edge)
            ++top;
        EXPECT_GT(top, 4) << c.name << ": the panel keeps a margin at the top";
        EXPECT_LT(top, 120) << c.name;
        EXPECT_EQ(pixelOf(shot, 8, top), edge) << c.name;
        EXPECT_EQ(pixelOf(shot, 311, top), edge) << c.name;
        int bottom = 239;
        while (bottom > top && pixelOf(shot, 160, bottom) != edge)
            --bottom;
        EXPECT_LT(bottom, 236) << c.name << ": the panel keeps a margin at the bottom";
        // Outside the panel the screen is dimmed: no pixel is bright.
        for (int y = 0; y < top; ++y) {
            Uint8 r, g, b;
            SDL_GetRGB(pixelOf(shot, 2, y), shot->format, &r, &g, &b);
            EXPECT_LT(r + g + b, 3 * 110) << c.name << " y " << y;
        }
        if (folder) savePng(shot, std::string(folder) + "/help-" + c.name + ".png");
    }
}
} // namespace

namespace {
void pushFocus(bool gain) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.gain = gain ? 1 : 0;
    event.active.state = SDL_APPINPUTFOCUS;
    SDL_PushEvent(&event);
}

// Frames of a title screen run during which the pause panel showed, with focus events sent
// after the given frames (true: gained, false: lost).
int pausedFrames(const std::vector<std::pair<int, bool>>& focus, bool pauseOnFocusLoss = true) {
    StartOptions options = headlessStartOptions();
    options.pauseOnFocusLoss = pauseOnFocusLoss;
    HeadlessGame game(options);
    int paused = 0;
    watchFrames([&](int frame) {
        if (overlayShowing()) ++paused;
        for (auto [at, gain] : focus)
            if (frame == at) pushFocus(gain);
    });
    runScreen(game, Title, runTitleScreen, ScriptedPad().tap(60, ButtonSelect));
    EXPECT_EQ(gameContext.gameState, Quit);
    return paused;
}

TEST(Overlays, LosingTheFocusPausesUntilItComesBack) {
    EXPECT_EQ(pausedFrames({{2, true}, {10, false}, {30, true}}), 20);
    // A window system that never said the window had the focus does not pause it.
    EXPECT_EQ(pausedFrames({{10, false}}), 0);
    EXPECT_EQ(pausedFrames({{2, true}, {10, false}, {30, true}}, false), 0);
}

TEST(Overlays, ThePausePanelSaysPaused) {
    HeadlessGame game;
    SDL_Surface* shot = nullptr;
    watchFrames([&](int frame) {
        if (frame == 2) pushFocus(true);
        if (frame == 5) pushFocus(false);
        if (overlayShowing() && !shot)
            shot = SDL_ConvertSurface(gameContext.screen, gameContext.screen->format, 0);
        if (frame == 9) pushFocus(true);
    });
    runScreen(game, Title, runTitleScreen, ScriptedPad().tap(20, ButtonSelect));
    ASSERT_NE(shot, nullptr);
    Uint32 edge = SDL_MapRGB(shot->format, lavender.r, lavender.g, lavender.b);
    EXPECT_EQ(pixelOf(shot, 160, 99), edge); // the small panel's top edge
    const char* folder = std::getenv("PENTACOVE_SHOTS");
    if (folder) savePng(shot, std::string(folder) + "/pause-title.png");
    SDL_FreeSurface(shot);
}

// Presses made while the help is open reach no screen, even when held past its closing: in
// the puzzle room a direction held over the help does not move the hand afterwards.
TEST(Overlays, ButtonsPressedOverTheHelpAreSwallowed) {
    const ScreenCase& puzzle = screens[9];
    ASSERT_EQ(puzzle.state, Game);
    Shown plain = runWithHelp(puzzle, 12, 0);
    ScriptedPad pad;
    pad.tap(14, ButtonA).press(16, ButtonRight).release(40, ButtonRight);
    Shown helped = runWithHelp(puzzle, 12, 20, 40, pad);
    EXPECT_EQ(helped.overlayFrames, 20);
    EXPECT_EQ(helped.frames, plain.frames);
    EXPECT_EQ(helped.hands, plain.hands);
}
} // namespace

namespace {
int firstRunShown = 0;
void noteFirstRunHelp() {
    ++firstRunShown;
}

// An installed game's first run: the help opens by itself in the first puzzle room, once.
TEST(Overlays, TheFirstRunHelpOpensInTheFirstPuzzleRoomOnly) {
    firstRunShown = 0;
    setFirstRunHelp(true, noteFirstRunHelp);
    int helpFrames = 0;
    // The picture the panel dims: the room's own first frame, not what was shown before it.
    uint64_t firstRoomFrame = 0, underTheHelp = 0;
    auto run = [&](const ScreenCase& c, const ScriptedPad& pad) {
        HeadlessGame game;
        gameContext.roomNumber = c.room;
        helpFrames = 0;
        firstRoomFrame = underTheHelp = 0;
        watchFrames([&](int frame) {
            helpFrames += overlayShowing() ? 1 : 0;
            if (frame == 0 && !overlayShowing())
                firstRoomFrame = pictureHash(gameContext.backSurface);
            if (helpFrames == 1) underTheHelp = pictureHash(gameContext.backSurface);
        });
        runScreen(game, c.state, c.screen, pad);
    };
    run(screens[1], ScriptedPad().tap(10, ButtonSelect)); // the title
    EXPECT_EQ(helpFrames, 0);
    EXPECT_TRUE(firstRunHelpDue());
    run(screens[9], ScriptedPad().tap(8, ButtonHelp).tap(12, ButtonSelect)); // a room
    EXPECT_EQ(helpFrames, 7);
    EXPECT_NE(firstRoomFrame, 0u) << "the room showed no frame before the help";
    EXPECT_EQ(underTheHelp, firstRoomFrame);
    EXPECT_EQ(firstRunShown, 1);
    EXPECT_FALSE(firstRunHelpDue());
    run(screens[9], ScriptedPad().tap(12, ButtonSelect));
    EXPECT_EQ(helpFrames, 0);
    EXPECT_EQ(firstRunShown, 1);
}
} // namespace

namespace {
// F1 opens the help and F1 or Esc closes it; the Esc that closes it (Select, which quits from
// the title) never reaches the title, whether it is let go at once or held on after.
TEST(Overlays, F1OpensAndEscClosesWithoutReachingTheScreen) {
    struct Case {
        SDLKey closeKey;
        int releaseAfter; // frames the closing key stays down
    };
    for (Case c : {Case{SDLK_F1, 0}, Case{SDLK_ESCAPE, 0}, Case{SDLK_ESCAPE, 6}}) {
        HeadlessGame game;
        int helpFrames = 0, titleFrames = 0;
        watchFrames([&](int frame) {
            overlayShowing() ? ++helpFrames : ++titleFrames;
            if (frame == 4) pushKey(SDLK_F1, true);
            if (frame == 5) pushKey(SDLK_F1, false);
            if (frame == 14) pushKey(c.closeKey, true);
            if (frame == 15 + c.releaseAfter) pushKey(c.closeKey, false);
        });
        runScreen(game, Title, runTitleScreen, ScriptedPad().tap(40, ButtonSelect));
        EXPECT_EQ(helpFrames, 10) << SDL_GetKeyName(c.closeKey);
        EXPECT_EQ(titleFrames, 31) << SDL_GetKeyName(c.closeKey) << ": the title quit early";
    }
}
} // namespace

namespace {
// A handheld has no F1, no Esc and no Guide: the console's B, Select and Start close the help
// too, and the closing press never reaches the title (Select would quit it, Start choose).
// Other buttons stay swallowed by the help.
TEST(Overlays, TheConsolesBackButtonsCloseTheHelp) {
    struct Case {
        int button;
        int helpFrames;
    };
    for (Case c : {Case{ButtonB, 10}, Case{ButtonSelect, 10}, Case{ButtonStart, 10},
                   Case{ButtonA, 20}, Case{ButtonY, 20}}) {
        HeadlessGame game;
        int helpFrames = 0, titleFrames = 0;
        watchFrames([&](int) { overlayShowing() ? ++helpFrames : ++titleFrames; });
        ScriptedPad pad;
        pad.tap(4, ButtonHelp).tap(14, c.button).tap(40, ButtonSelect);
        if (c.helpFrames > 10) pad.tap(24, ButtonHelp); // still open: F1 closes it
        runScreen(game, Title, runTitleScreen, pad);
        EXPECT_EQ(helpFrames, c.helpFrames) << "button " << c.button;
        EXPECT_EQ(titleFrames, 41 - c.helpFrames) << "button " << c.button << " reached the title";
    }
}
} // namespace
