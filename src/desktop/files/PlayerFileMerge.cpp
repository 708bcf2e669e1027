// Merging two copies of a player file by its kind: the best of both times, the further room.
#include "desktop/files/PlayerFileMerge.h"

#include <algorithm>

#include "desktop/files/BestTimesMerge.h"
#include "desktop/files/DailyTimes.h"
#include "desktop/files/Progress.h"

namespace {
// Picks by file name how two copies of a player's file become one, and hands both texts to the
// parser and writer of that kind. Both public functions ask kindOf, so they agree on which files
// are merged; for any other name the saved text wins unchanged.
enum class Kind { Latest, BestTimes, Daily, Progress };

bool endsWith(const std::string& text, const std::string& end) {
    // The size is compared first, since the subtraction would wrap round for a text shorter than
    // `end`.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Kind kindOf(const std::string& path) {
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (name == "besttimes.txt" || endsWith(name, ".times")) return Kind::BestTimes;
    if (name == "daily.txt") return Kind::Daily;
    if (name == "progress.txt") return Kind::Progress;
    return Kind::Latest;
}
} // namespace

bool playerFileMerges(const std::string& path) {
    return kindOf(path) != Kind::Latest;
}

std::string mergePlayerFile(const std::string& path, const std::string& kept,
                            const std::string& saved) {
    std::string damaged;
    switch (kindOf(path)) {
    case Kind::BestTimes:
        return mergeBestTimesText(kept, saved);
    case Kind::Daily:
        return mergeDailyTimesText(kept, saved);
    case Kind::Progress: {
        // A damaged or empty copy reads as 0, so the other copy's room wins.
        int room = std::max(parseFurthestRoom(kept, damaged), parseFurthestRoom(saved, damaged));
        // With no room in either copy there is nothing to write as a line, so the save goes
        // through as it came.
        return room ? furthestRoomText(room) : saved;
    }
    case Kind::Latest:
        break;
    }
    return saved;
}
