// The one way a player's file is saved: a new file beside the old, checked, synced, renamed;
// and the one way it is read before, so that a file the game could not read is never replaced.
#pragma once
#include <cstdio>
#include <string>

#include "desktop/files/SaveTarget.h"
#include "platform/RegularFile.h"

// The steps of a save, in order; a test can make any one of them fail.
enum class SaveStep { Create, Write, Sync, Close, Rename, None };

struct SaveResult {
    bool saved;
    SaveStep failedStep; // SaveStep::None when saved or refused
    int error;           // errno of the failed step, 0 when saved or refused
    SaveRefusal refusal = SaveRefusal::None;
};

// Writes `contents` to a new file beside the file `path` leads to (through its links), checks
// every write, flushes it to storage and renames it over that file, whose permissions it keeps
// exactly. On any failure the old file stays whole, the new one is removed and the result says
// which step failed and why. What is not a regular file, or is read-only, is refused untouched.
// After a save, the temporaries earlier killed saves left beside the file it wrote (a link's
// target, where every save writes its new file) are removed.
SaveResult saveFileSafely(const std::string& path, const std::string& contents);

// "could not save <path> (<step>): <reason>" or why it was left as it is, for the one line a
// caller prints on standard error.
std::string describeSaveFailure(const std::string& path, const SaveResult& result);

// A player's file saved the safe way, its directory made first (mode 0700) when missing; a
// failure is said in one line on standard error. A file whose last read failed is left as it
// is (its read said so already). True when saved.
bool savePlayerFile(const std::string& path, const std::string& contents);

// Reads a player's file that a later save may replace. Missing (or not a regular file): empty
// text. There but unreadable: one line on standard error the first time, and savePlayerFile
// leaves the file alone until a read of it succeeds.
ReadOutcome readPlayerFile(const std::string& path, std::string& text);

// The same for a reader that scans the file itself (settings.dat): null unless it opened.
FILE* openPlayerFile(const std::string& path);
// Closes a file of openPlayerFile; a read that failed on the way makes it unreadable.
void closePlayerFile(const std::string& path, FILE* file);

// Test seam: the given step fails with `error` on every save until set back to None.
void forceSaveFailure(SaveStep step, int error = 5 /* EIO */);
