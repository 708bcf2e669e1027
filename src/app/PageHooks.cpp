// What the browser page asks of the game between its frames: what the desktop saves at quit,
// saved when the page is hidden or closed (a tab that closes never quits), and two copies of
// the best times made one when another tab kept times too. Nothing of it on the desktop.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "app/Settings.h"
#include "desktop/files/BestTimesMerge.h"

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
