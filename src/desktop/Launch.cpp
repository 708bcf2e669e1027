// From the command line to a running game: the impure half of CommandLine, DataDirectory and
// the player's paths (the process's directories and environment).
#include "desktop/Launch.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DailyRoomPlay.h"
#include "app/GameContext.h"
#include "app/GameMain.h"
#include "app/ScreenButtons.h"
#include "desktop/MakeRooms.h"
#include "desktop/files/CalendarDate.h"
#include "desktop/files/CommandLine.h"
#include "desktop/files/ControlsFile.h"
#include "desktop/files/DataDirectory.h"
#include "desktop/files/DesktopConfig.h"
#include "desktop/files/PlayerFiles.h"
#include "desktop/overlays/Overlays.h"
#include "platform/HandheldScreen.h"
#include "platform/RegularFile.h"
#include "platform/Window.h"
#include "platform/input/ReplayFile.h"
#include "puzzle/RoomPack.h"
#include "puzzle/RoomPackCheck.h"

namespace {
std::string currentDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The directory holding the running executable, with every link resolved.
std::string executableDirectory() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "";
    std::string path(buffer, size_t(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
}

bool holdsLevels(const std::string& dir) {
    struct stat info;
    return stat((dir + "/levels").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string environmentValue(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

PathEnvironment pathEnvironment() {
    PathEnvironment environment{environmentValue("XDG_CONFIG_HOME"),
                                environmentValue("XDG_DATA_HOME"), environmentValue("HOME")};
    if (environment.home.empty()) {
        const passwd* user = getpwuid(getuid());
        if (user && user->pw_dir) environment.home = user->pw_dir;
    }
    return environment;
}

int badCommandLine(const std::string& error) {
    fprintf(stderr, "pentacove: %s\n%s", error.c_str(), usageText().c_str());
    return exitBadCommandLine;
}

// A handheld's launcher names the device's screen in PENTACOVE_HANDHELD ("640x480"); unset, the
// game is the desktop's. A size that cannot be read is said once and taken as 640x480, the
// screen every handheld can show.
void handheldFromEnvironment(StartOptions& start) {
    const char* screen = getenv("PENTACOVE_HANDHELD");
    if (!screen) return;
    start.handheldWidth = 640;
    start.handheldHeight = 480;
    if (!parseScreenSize(screen, start.handheldWidth, start.handheldHeight))
        fprintf(stderr, "pentacove: PENTACOVE_HANDHELD '%s' is no WIDTHxHEIGHT; using 640x480\n",
                screen);
    start.fullscreen = true;
}

// The run's start options from the command line; false (with the line said) for a replay
// file that cannot be read.
bool startOptionsFrom(const CommandLineOptions& line, const std::string& startDir,
                      StartOptions& start) {
    start.windowScale = line.scale ? line.scale : fitWindowScale;
    start.fullscreen = line.windowMode == WindowMode::Fullscreen;
    start.windowIcon = "icons/pentacove-32.png";
    start.pauseOnFocusLoss = !line.noPauseOnFocusLoss;
    if (line.daily) {
        CalendarDate date;
        start.dailyOpenedOn = todayDayNumber();
        start.dailyDay =
            parseCalendarDate(line.dailyDate, date) ? dayNumberOf(date) : start.dailyOpenedOn;
    }
    handheldFromEnvironment(start);
    if (line.replayFile.empty()) return true;
    std::string replay = absoluteFrom(startDir, line.replayFile);
    if (!isRegularFile(replay.c_str())) return false;
    start.scriptedInput = readReplay(replay);
    return true;
}
} // namespace

namespace {
// A pack the game ships is named by its name alone ("--rooms easy"): a name without a '/'
// that is no file here is looked for as rooms/NAME.txt in the data directory.
std::string packPathFor(const std::string& given, const DataSearch& search) {
    if (given.find('/') != std::string::npos || isRegularFile(given.c_str())) return given;
    DataFound data = findDataDirectory(search, holdsLevels);
    std::string shipped = data.dir + "/rooms/" + given + ".txt";
    return data.found && isRegularFile(shipped.c_str()) ? shipped : given;
}

// --check-rooms: the pack proven and counted, one line a room on standard output.
int checkRooms(const std::string& path) {
    PackProofOptions proof;
    proof.countCoverings = true;
    PackCheckReport report = checkRoomsReport(loadRoomPack(path, proof));
    for (const std::string& line : report.lines)
        printf("%s\n", line.c_str());
    return report.status;
}

// --rooms: the pack proven before anything starts; its refusals on standard error. False when
// no room of it can be played.
bool loadPackToPlay(const std::string& path, StartOptions& start) {
    auto pack = std::make_shared<RoomPack>(loadRoomPack(path));
    for (const std::string& refusal : pack->refusals())
        fprintf(stderr, "pentacove: %s\n", refusal.c_str());
    if (pack->playableRooms() == 0) {
        fprintf(stderr, "pentacove: %s: no room to play\n", path.c_str());
        return false;
    }
    start.roomPack = pack;
    return true;
}
} // namespace

namespace {
DesktopConfig desktop;

void saveDesktop() {
    saveDesktopConfig(playerConfigFile("desktop.cfg"), desktop);
}

// The window the player had, unless the command line says otherwise for this run; kept again
// when the player switched fullscreen. An installed game's first run (no desktop.cfg saved
// yet) opens the help in the first puzzle room, and saves the file then.
int runWithDesktopConfig(const CommandLineOptions& options, StartOptions& start) {
    bool known = loadDesktopConfig(playerConfigFile("desktop.cfg"), desktop);
    if (!options.scale) start.windowScale = desktop.scale ? desktop.scale : fitWindowScale;
    if (options.windowMode == WindowMode::Default && !start.handheldWidth)
        start.fullscreen = desktop.fullscreen;
    setFirstRunHelp(!known && !playerPaths().runInPlace && options.replayFile.empty(), saveDesktop);
    int status = runGame(start);
    if (windowFullscreen() != start.fullscreen) {
        desktop.fullscreen = windowFullscreen();
        saveDesktop();
    }
    return status;
}
} // namespace

int launchGame(int argc, char** argv) {
    // The room maker needs none of the game: no data, no player files, no window.
    MakeRoomsCommand makeRooms = parseMakeRoomsCommand(argc, argv);
    if (makeRooms.asked) return makeRoomsFromCommand(makeRooms);
    DailyMapCommand dailyMap = parseDailyMapCommand(argc, argv);
    if (dailyMap.asked) return printDailyMap(dailyMap);
    CommandLine line = parseCommandLine(argc, argv);
    if (line.action == CommandLineAction::Fail) return badCommandLine(line.error);
    if (line.action != CommandLineAction::Run) {
        fputs((line.action == CommandLineAction::ShowHelp ? usageText() : versionText()).c_str(),
              stdout);
        return 0;
    }
    const CommandLineOptions& options = line.options;
    std::string startDir = currentDirectory();
    DataSearch search{absoluteFrom(startDir, options.dataDir),
                      absoluteFrom(startDir, environmentValue("PENTACOVE_DATA")),
                      executableDirectory()};
    if (!options.checkRoomsFile.empty())
        return checkRooms(packPathFor(options.checkRoomsFile, search));
    StartOptions start;
    if (!options.roomsFile.empty() &&
        !loadPackToPlay(packPathFor(options.roomsFile, search), start))
        return packUnplayable;
    if (!startOptionsFrom(options, startDir, start))
        return badCommandLine("cannot read the replay file '" + options.replayFile + "'");
    DataFound data = findDataDirectory(search, holdsLevels);
    if (!data.found || chdir(data.dir.c_str()) != 0) {
        fprintf(stderr, "pentacove: %s\n", describeDataNotFound(data).c_str());
        return exitDataNotFound;
    }
    gameContext.handCursor.loadPicture();
    setPlayerPaths(resolvePlayerPaths(data.runInPlace, pathEnvironment(),
                                      absoluteFrom(startDir, options.settingsFile)));
    setLiveControls(loadControls(playerConfigFile("controls.cfg")));
    if (options.writeControls)
        return writeControlsFile(playerConfigFile("controls.cfg"), options.force, buttonNotes());
    return runWithDesktopConfig(options, start);
}
