// An advisory lock on a file beside a player's file, held across its read, update and save, so
// that two copies of the game saving at once never write over each other's times.
#pragma once
#include <string>

class FileLock {
  public:
    // Tries for up to `waitMilliseconds` to lock `lockPath` (made when missing, mode 0666 less
    // the umask). A lock file that cannot be made or opened (a read-only directory) is not
    // held and not busy: the save itself then says what is wrong.
    FileLock(const std::string& lockPath, int waitMilliseconds);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Another process held the lock all the time waited.
    bool busy() const { return busy_; }

  private:
    int fd_ = -1;
    bool busy_ = false;
};

// The lock file of a player's file: beside the file a save replaces (a link's target).
std::string lockFileOf(const std::string& path);
