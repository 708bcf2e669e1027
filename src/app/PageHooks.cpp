// What the browser page asks of the game between its frames: what the desktop saves at quit,
// saved when the page is hidden or closed (a tab that closes never quits), and two copies of
// a player's file made one when another tab saved it too (best times, the day's record, the
// furthest room); what the game tells the page (the day's result line, the title being up) and
// asks of it (whether a data file it fetches is still on its way). Nothing of it on the desktop.
#include "app/PageHooks.h"

#ifndef __EMSCRIPTEN__
bool dataFileOnItsWay(const std::string&) {
    return false;
}
void tellPageDailyResult(const char*) {}
void tellPageTitleShown() {}
#else
#include <emscripten.h>

#include "app/RoomInPlay.h"
#include "app/ScreenOps.h"
#include "app/Settings.h"
#include "desktop/files/CalendarDate.h"
#include "desktop/files/PlayerFileMerge.h"
#include "puzzle/maker/DailyRoom.h"

// tools/web/pre.js answers; a page without its answer fetches nothing.
EM_JS(int, pageFileOnItsWay, (const char* path),
      { return Module.dataFileOnItsWay ? Module.dataFileOnItsWay(UTF8ToString(path)) : 0; });

bool dataFileOnItsWay(const std::string& path) {
    return pageFileOnItsWay(path.c_str()) != 0;
}

extern "C" {
EMSCRIPTEN_KEEPALIVE void pentacoveSaveOnLeaving() {
    if (settingsLoaded()) saveSettings();
}

// A room pack the page opened (its file picker wrote it into the page's files, or one of the
// packs the game ships), from the title: the number of its rooms to play, 0 when refused.
EMSCRIPTEN_KEEPALIVE int pentacoveOpenPack(const char* path) {
    return openPackOnTitle(path);
}

// The room of a day as --daily-map prints it ("" for a date that is not YYYY-MM-DD), so that
// the page can be checked to make the same room as every other build.
EMSCRIPTEN_KEEPALIVE const char* pentacoveDailyMap(const char* date) {
    static std::string map;
    CalendarDate day;
    map = parseCalendarDate(date, day) ? dailyRoomPack(day) : "";
    return map.c_str();
}

// Whether a tune is playing: the tunes come after the page starts, and the page's tests ask
// whether the title's started when it came.
EMSCRIPTEN_KEEPALIVE int pentacoveMusicPlaying() {
    return musicPlaying() ? 1 : 0;
}

// Whether the page merges two copies of this player file rather than keep the latest.
EMSCRIPTEN_KEEPALIVE int pentacoveFileMerges(const char* path) {
    return playerFileMerges(path) ? 1 : 0;
}

// The page's two texts of one player file merged; the answer lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pentacoveMergePlayerFile(const char* path, const char* kept,
                                                          const char* saved) {
    static std::string merged;
    merged = mergePlayerFile(path, kept, saved);
    return merged.c_str();
}
}

void tellPageDailyResult(const char* line) {
    EM_ASM(
        {
            if (Module.dailyResult) Module.dailyResult(UTF8ToString($0));
        },
        line);
}

void tellPageTitleShown() {
    EM_ASM({
        if (Module.titleShown) Module.titleShown();
    });
}
#endif
