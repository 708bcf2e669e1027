// What the browser page asks of the game between its frames: what the desktop saves at quit,
// saved when the page is hidden or closed (a tab that closes never quits), and two copies of
// the best times made one when another tab kept times too; and what the game asks of the page:
// whether a data file it fetches is still on its way. Nothing of it on the desktop.
#include "app/PageHooks.h"

#ifndef __EMSCRIPTEN__
bool dataFileOnItsWay(const std::string&) {
    return false;
}
#else
#include <emscripten.h>

#include "app/Settings.h"
#include "desktop/files/BestTimesMerge.h"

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

// The page's two texts merged; the answer lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pentacoveMergeBestTimes(const char* kept, const char* saved) {
    static std::string merged;
    merged = mergeBestTimesText(kept, saved);
    return merged.c_str();
}
}
#endif
