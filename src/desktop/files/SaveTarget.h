// Which file a save replaces and whether it may: through the player's links, only a regular
// file the player left writable (or none yet); and the temporaries a killed save left beside it.
#pragma once
#include <sys/types.h>

#include <string>

// Why a save was not even tried: what is in place is the player's, to be left as it is.
enum class SaveRefusal {
    None,
    NotRegular, // a FIFO, a device, a directory, or a link to one
    ReadOnly,   // a regular file without its owner's write permission
};

struct SaveTarget {
    std::string path; // the link's final target, or the path itself; empty when it has none
    int error;        // why there is no path (ELOOP for a loop of links)
    SaveRefusal refusal;
    bool exists; // a file is there to replace
    mode_t mode; // its permissions, set exactly on the new file
};

// Follows `path` through its links (relative ones from the link's own directory) to the file
// a save writes, and checks what is there.
SaveTarget findSaveTarget(const std::string& path);

// The directory part of a path ("." for a bare name).
std::string directoryOf(const std::string& path);

// Removes the `<name>.new-<digits>` files beside `file` that saves killed half-way left: only
// regular files this user owns, and none of a process still running (it may be saving now).
void removeLeftoverTemporaries(const std::string& file);
