// Helpers for the screen tests: running one screen, planting pictures, comparing pixels.
#include "support/ScreenRun.h"

#include <SDL/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/overlays/Overlays.h"
#include "platform/Buttons.h"

// Runs one screen function under a scripted pad and judges it by the pixels left on the back
// surface. runScreen resets the shared counters, installs the script and then calls the screen;
// the pixel helpers read whatever that surface holds at the time, often from a frame watcher. The
// press builders share a running frame number, so their calls can be chained into one script.
StartOptions tvOutputStart() {
    StartOptions options = headlessStartOptions();
    options.tvOutput = true;
    return options;
}

ScreenRun runScreen(HeadlessGame& game, GameState state, void (*screen)(), const ScriptedPad& pad,
                    int frameLimit) {
    // State, counters, script and limit must all be in place before the screen is called, since it
    // runs to its end inside captureStdout. The sound requests are cleared only here, so a test
    // can still read them after the return.
    gameContext.gameState = state;
    setScreenUnderOverlays(state); // as the state loop does
    resetFrames();
    clearRequestedSounds();
    pad.install();
    game.setFrameLimit(frameLimit);
    ScreenRun run;
    run.output = captureStdout(screen);
    run.frames = framesPresented();
    return run;
}

void plantPlainPicture(const char* relativePath, Uint8 r, Uint8 g, Uint8 b, int w, int h) {
    // The run directory links to the real content: unlink first, never write through the link.
    std::filesystem::remove(relativePath);
    // No alpha mask, so the saved picture is opaque throughout.
    SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, r, g, b));
    savePng(plain, relativePath);
    SDL_FreeSurface(plain);
}

namespace {

Uint32 pixelOf(SDL_Surface* surface, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width times pixel size. There is no
    // bounds check: x and y must lie inside the surface.
    Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
               x * surface->format->BytesPerPixel;
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<Uint16*>(p);
    case 3:
        return p[0] | p[1] << 8 | p[2] << 16;
    default:
        return *reinterpret_cast<Uint32*>(p);
    }
}

// The colour as the 16-bit back surface stores it.
Uint32 asBackColour(Uint8 r, Uint8 g, Uint8 b) {
    // Mapping to the surface's format and back loses the same low bits that drawing loses, so a
    // picture's colour can be compared exactly with backPixel.
    SDL_PixelFormat* format = gameContext.backSurface->format;
    Uint8 r2, g2, b2;
    SDL_GetRGB(SDL_MapRGB(format, r, g, b), format, &r2, &g2, &b2);
    return r2 << 16 | g2 << 8 | b2;
}

} // namespace

bool keyedPictureAt(const char* path, int x, int y) {
    SDL_Surface* picture = IMG_Load(path);
    if (!picture) return false;
    SDL_LockSurface(picture);
    int wrong = 0, opaque = 0;
    for (int j = 0; j < picture->h; ++j) {
        for (int i = 0; i < picture->w; ++i) {
            Uint8 r, g, b;
            SDL_GetRGB(pixelOf(picture, i, j), picture->format, &r, &g, &b);
            // Pure magenta is the key colour: what shows there belongs to the background and is
            // not compared.
            if (r == 255 && g == 0 && b == 255) continue;
            ++opaque;
            if (backPixel(x + i, y + j) != asBackColour(r, g, b)) ++wrong;
        }
    }
    SDL_UnlockSurface(picture);
    SDL_FreeSurface(picture);
    // A picture of nothing but key colour would match anywhere, so at least one opaque pixel is
    // required.
    return opaque > 0 && wrong == 0;
}

// The right and bottom edges are exclusive. rgb must be a colour the back surface can store
// exactly, otherwise nothing matches.
int countBackPixels(SDL_Rect area, Uint32 rgb) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (backPixel(x, y) == rgb) ++count;
    return count;
}

SDL_Surface* referenceSurface(const char* backgroundPath) {
    SDL_Surface* back = gameContext.backSurface;
    SDL_PixelFormat* f = back->format;
    // Takes the back surface's own masks so that differingPixels can compare raw pixel values
    // without converting them. The caller frees the result.
    SDL_Surface* reference =
        SDL_CreateRGBSurface(SDL_SWSURFACE, back->w, back->h, 16, f->Rmask, f->Gmask, f->Bmask, 0);
    SDL_Surface* background = IMG_Load(backgroundPath);
    // If the picture does not load, the reference stays black.
    if (background) SDL_BlitSurface(background, nullptr, reference, nullptr);
    SDL_FreeSurface(background);
    return reference;
}

int differingPixels(SDL_Surface* reference, SDL_Rect area) {
    int count = 0;
    SDL_Surface* back = gameContext.backSurface;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (pixelOf(reference, x, y) != pixelOf(back, x, y)) ++count;
    return count;
}

// Leaves frame one gap after the last press, where the next press may go; an empty list leaves it
// unchanged.
void pressAll(ScriptedPad& pad, int& frame, const std::vector<int>& buttons, int gap) {
    for (int button : buttons) {
        pad.tap(frame, button);
        frame += gap;
    }
}

bool cursorAtAfter(HeadlessGame& game, GameState state, void (*screen)(),
                   const std::vector<int>& moves, const char* cursorPicture, int x, int y) {
    ScriptedPad pad;
    // Three moves are tapped at frames 2, 4 and 6 and leave frame at 8: the cursor is looked at
    // after frame 8, and Select follows at frame 9. If the screen ends sooner, the answer stays
    // false.
    int frame = 2;
    pressAll(pad, frame, moves);
    pad.tap(frame + 1, ButtonSelect);
    bool seen = false;
    watchFrames([&](int f) {
        if (f == frame) seen = keyedPictureAt(cursorPicture, x, y);
    });
    runScreen(game, state, screen, pad);
    return seen;
}

namespace {

// Vertical moves first, except into the short last row, which is entered from above.
std::vector<int> walkTo(GridPlace& place, int column, int row) {
    // Both lists repeat one button: 6 goes right, 2 left, 4 down and 0 up.
    std::vector<int> horizontal(std::abs(column - place.column), column > place.column ? 6 : 2);
    std::vector<int> vertical(std::abs(row - place.row), row > place.row ? 4 : 0);
    // From column 6, row 2 to Z at column 4, row 3 this gives 2, 2, 4; going down first would
    // enter the last row past its end.
    std::vector<int> moves = row == 3 ? horizontal : vertical;
    const std::vector<int>& then = row == 3 ? vertical : horizontal;
    moves.insert(moves.end(), then.begin(), then.end());
    place = {column, row};
    return moves;
}

} // namespace

// Takes capital letters only. From A's place at frame 2 with gap 2, "AB" gives 12 at frame 2, 6 at
// frame 4 and 12 at frame 6, leaving frame at 8.
void typeWord(ScriptedPad& pad, int& frame, GridPlace& place, const char* word, int gap) {
    for (const char* c = word; *c; ++c) {
        int index = *c - 'A';
        std::vector<int> moves = walkTo(place, index % 7, index / 7);
        moves.push_back(12);
        pressAll(pad, frame, moves, gap);
    }
}
