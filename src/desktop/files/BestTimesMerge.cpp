// Two copies of the best-times file made one, room by room and kind by kind.
#include "desktop/files/BestTimesMerge.h"

#include <vector>

#include "desktop/files/BestTimes.h"

std::string mergeBestTimesText(const std::string& kept, const std::string& saved) {
    std::vector<std::string> damaged;
    BestTimes times = parseBestTimes(kept, damaged);
    for (const auto& [room, best] : parseBestTimes(saved, damaged).rooms) {
        if (best.hintFree) recordBestTime(times, room, *best.hintFree, false);
        if (best.hinted) recordBestTime(times, room, *best.hinted, true);
    }
    return bestTimesText(times);
}
