// The one way a player's file is saved: a new file beside the old, checked, synced, renamed.
#pragma once
#include <string>

// The steps of a save, in order; a test can make any one of them fail.
enum class SaveStep { Create, Write, Sync, Close, Rename, None };

struct SaveResult {
    bool saved;
    SaveStep failedStep; // SaveStep::None when saved
    int error;           // errno of the failed step, 0 when saved
};

// Writes `contents` to a new file in the same directory as `path`, checks every write, flushes
// it to storage and renames it over `path`. On any failure the old file stays whole, the new
// one is removed and the result says which step failed and why.
SaveResult saveFileSafely(const std::string& path, const std::string& contents);

// "could not save <path>: <reason>", for the one line a caller prints on standard error.
std::string describeSaveFailure(const std::string& path, const SaveResult& result);

// A player's file saved the safe way, its directory made first (mode 0700) when missing; a
// failure is said in one line on standard error. True when saved.
bool savePlayerFile(const std::string& path, const std::string& contents);

// Test seam: the given step fails with `error` on every save until set back to None.
void forceSaveFailure(SaveStep step, int error = 5 /* EIO */);
