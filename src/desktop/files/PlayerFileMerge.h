// Two copies of one player file made one, for the browser, where another tab of the game may
// have saved the same file since this tab read it: nothing either kept is lost.
#pragma once
#include <string>

// True for the files whose copies are merged: the best times (besttimes.txt, a pack room's
// .times), the day's record (daily.txt) and the furthest room (progress.txt). Any other file
// is the latest save of it.
bool playerFileMerges(const std::string& path);

// `kept` (what storage holds) and `saved` (this tab's save) made one; `saved` for a file that
// is not merged.
std::string mergePlayerFile(const std::string& path, const std::string& kept,
                            const std::string& saved);
