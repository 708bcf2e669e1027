// Headless game runs for tests: run directory copies, scripted pad, frame watching, capture.
#include "support/Harness.h"
#include "support/RunDirCopy.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameContext.h"
#include "app/GameMain.h"
#include "app/ScreenOps.h"
#include "platform/Frame.h"

namespace fs = std::filesystem;

namespace {
// These four are shared by the observers and the functions below, so only one game can be observed
// at a time; resetSeams() clears them between runs. A frameLimit of 0 means no limit.
std::vector<int> soundRequests;
int frameLimit = 0;
bool limitHit = false;
std::function<void(int)> frameLook;

// The watcher runs before the limit is tested, so it sees the last frame too. Frames count from 0:
// a limit of 100 trips on frame 99. The game is then sent to Quit rather than cut off, and
// limitHit keeps the frames that may still follow from adding the same failure again.
void observeFrame(int frame) {
    if (frameLook) frameLook(frame);
    if (frameLimit > 0 && frame + 1 >= frameLimit && !limitHit) {
        limitHit = true;
        ADD_FAILURE() << "frame limit of " << frameLimit << " reached in state "
                      << gameContext.gameState;
        gameContext.gameState = Quit;
    }
}

// Test runs share one process: every observer goes back to its quiet default (the start
// options set every other switch on each start).
void resetSeams() {
    resetPad();
    resetFrameCounter();
    soundRequests.clear();
    setSoundObserver([](int index) { soundRequests.push_back(index); });
    frameLimit = 0;
    limitHit = false;
    frameLook = nullptr;
    setFrameObserver(observeFrame);
}
} // namespace

// The path is taken from copy, so copy must be declared before dir in the class: members are built
// in the order of declaration.
TempRunDir::TempRunDir() : copy(RUN_DIR, "/tmp/pentacove-test-XXXXXX"), dir(copy.path()) {}

// Takes a file or an empty directory. A path that does not exist is no error, but a directory with
// content makes fs::remove throw.
void TempRunDir::removeContent(const std::string& relativePath) {
    fs::remove(fs::path(dir) / relativePath);
}

void TempRunDir::writeFile(const std::string& relativePath, const std::string& text) {
    fs::path target = fs::path(dir) / relativePath;
    // If the target is a link, removing it first puts a plain file in its place instead of writing
    // through to the file it points to.
    fs::remove(target);
    std::ofstream(target, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string; exists() tells the two apart.
std::string TempRunDir::readFile(const std::string& relativePath) const {
    std::ifstream in(fs::path(dir) / relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempRunDir::exists(const std::string& relativePath) const {
    return fs::exists(fs::path(dir) / relativePath);
}

ScriptedPad& ScriptedPad::press(int frame, int button) {
    presses.push_back({frame, button, true});
    return *this;
}

ScriptedPad& ScriptedPad::release(int frame, int button) {
    presses.push_back({frame, button, false});
    return *this;
}

ScriptedPad& ScriptedPad::tap(int frame, int button) {
    return press(frame, button).release(frame, button);
}

// Both frames belong to the hold: hold(10, 14, button) presses on frame 10 and releases on frame
// 15.
ScriptedPad& ScriptedPad::hold(int firstFrame, int lastFrame, int button) {
    return press(firstFrame, button).release(lastFrame + 1, button);
}

std::vector<ScriptedPress> ScriptedPad::inFrameOrder() const {
    std::vector<ScriptedPress> sorted = presses;
    // The sort must be stable: tap() stores its press and release on the same frame, and swapping
    // them would leave the button down.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ScriptedPress& a, const ScriptedPress& b) { return a.frame < b.frame; });
    return sorted;
}

void ScriptedPad::install() const {
    setScriptedInput(inFrameOrder());
}

StartOptions headlessStartOptions() {
    StartOptions options;
    options.windowScale = 1;
    options.framePacing = false;
    options.fakeClock = true;
    options.videoDriver = "dummy";
    options.audioDriver = "dummy";
    return options;
}

HeadlessGame::HeadlessGame(StartOptions startOptions) : options(std::move(startOptions)) {
    // A test's own game leaves the settings file and the test process's signals alone.
    options.saveSettingsAtEnd = false;
    options.quitOnSignals = false;
    // This drops any frame limit or watcher set earlier, so a test sets those after building the
    // game. It comes before startGame() so that frames and sounds of the start are already
    // recorded.
    resetSeams();
    resetGameContext();
    // How far the start came is kept for the destructor, which hands it to shutDownGame().
    reached = startGame(options);
}

HeadlessGame::~HeadlessGame() {
    shutDownGame(reached, options);
    resetGameContext();
    // Comes last, so that sounds requested during the shut-down do not leak into the next test.
    resetSeams();
}

// The limit is compared with the running frame number, not counted from this call. Clearing
// limitHit lets a new limit fail again.
void HeadlessGame::setFrameLimit(int frames) {
    frameLimit = frames;
    limitHit = false;
}

bool HeadlessGame::frameLimitHit() const {
    return limitHit;
}

int framesPresented() {
    return presentedFrames();
}
void resetFrames() {
    resetFrameCounter();
}
void watchFrames(std::function<void(int)> look) {
    frameLook = std::move(look);
}

// The caller owns the copy and frees it with SDL_FreeSurface.
SDL_Surface* copyBackSurface() {
    SDL_Surface* back = gameContext.backSurface;
    return SDL_ConvertSurface(back, back->format, SDL_SWSURFACE);
}

// Reads the surface as 16-bit pixels and returns 0xRRGGBB. The pitch is in bytes, hence the
// division by 2: with a pitch of 640, pixel (3, 2) is value 2 * 640 / 2 + 3 = 643. The coordinates
// are not checked.
Uint32 backPixel(int x, int y) {
    SDL_Surface* back = gameContext.backSurface;
    Uint16 value = static_cast<Uint16*>(back->pixels)[y * back->pitch / 2 + x];
    Uint8 r, g, b;
    SDL_GetRGB(value, back->format, &r, &g, &b);
    return r << 16 | g << 8 | b;
}

// One pixel's value read byte by byte: a pixel of 1 or 3 bytes is no Uint32, and one of 3 bytes
// may sit at any address (a 32-bit ARM may fault on an unaligned read, and the last pixel of a
// buffer has no fourth byte).
namespace {
Uint32 surfacePixel(const Uint8* p, int bytes) {
    switch (bytes) {
    case 1:
        return p[0];
    case 2: {
        Uint16 value;
        memcpy(&value, p, sizeof value);
        return value;
    }
    // The bytes 1, 2, 3 make 0x030201 on a little-endian machine and 0x010203 on a big-endian one.
    case 3:
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16
                                               : p[0] << 16 | p[1] << 8 | p[2];
    default: {
        Uint32 value;
        memcpy(&value, p, sizeof value);
        return value;
    }
    }
}
} // namespace

bool savePng(SDL_Surface* surface, const std::string& path) {
    std::vector<Uint8> rgb(surface->w * surface->h * 3);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            // Source rows are stepped by pitch, which may include padding, while the output is
            // packed: in a picture 10 wide, pixel (4, 2) starts at byte (2 * 10 + 4) * 3 = 72.
            const Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
                             x * surface->format->BytesPerPixel;
            Uint32 value = surfacePixel(p, surface->format->BytesPerPixel);
            Uint8* out = &rgb[(y * surface->w + x) * 3];
            SDL_GetRGB(value, surface->format, &out[0], &out[1], &out[2]);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = surface->w;
    image.height = surface->h;
    image.format = PNG_FORMAT_RGB;
    fs::create_directories(fs::path(path).parent_path());
    // A row stride of 0 tells libpng that the rows are packed, as rgb is.
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::string captureStdout(const std::function<void()>& run) {
    // Text still buffered from before would otherwise be flushed into the capture; the flush after
    // the run likewise brings its last output in.
    fflush(stdout);
    testing::internal::CaptureStdout();
    run();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// A reference to the live list: later sounds and resets change it, so copy it to compare two
// moments.
const std::vector<int>& requestedSounds() {
    return soundRequests;
}
void clearRequestedSounds() {
    soundRequests.clear();
}

// The limit and watcher are set after resetSeams(), which would wipe them. The second reset drops
// the watcher, whose captured references may not outlive the caller, and also empties the sound
// list. The game context is not reset afterwards, so a test can still check the final gameState.
std::string runWholeGame(const ScriptedPad& pad, WholeGameOptions options) {
    resetSeams();
    resetGameContext();
    frameLimit = options.frameLimit;
    frameLook = options.watch;
    options.start.scriptedInput = pad.inFrameOrder();
    std::string output = captureStdout([&] { runGame(options.start); });
    resetSeams();
    return output;
}

// Only the key symbol is filled in; scancode and modifiers stay 0. SDL copies the event into its
// queue, so the game sees it when it next reads events, not during this call.
void pushKey(SDLKey key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}
