// Locking a player's file's lock file with flock, waiting a little for another copy's save.
#include "desktop/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "desktop/files/SaveTarget.h"

namespace {
long long millisecondsNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Never through a link, never blocking on a FIFO: only a regular file is locked.
int openLockFile(const std::string& lockPath) {
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info;
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

// 0 once locked, else the error of the last try (EWOULDBLOCK: another process holds it).
int lockWithin(int fd, int waitMilliseconds) {
    long long until = millisecondsNow() + waitMilliseconds;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || millisecondsNow() >= until) return error;
        usleep(5000);
    }
    return 0;
}
} // namespace

FileLock::FileLock(const std::string& lockPath, int waitMilliseconds) {
#ifdef __EMSCRIPTEN__
    // A browser tab's files are its own copy of the player's folder: no other process shares
    // them, and a lock file would only be carried into the browser's storage.
    (void)lockPath, (void)waitMilliseconds, (void)openLockFile, (void)lockWithin;
#else
    fd_ = openLockFile(lockPath);
    if (fd_ < 0) return;
    int error = lockWithin(fd_, waitMilliseconds);
    if (error == 0) return;
    busy_ = error == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
#endif
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_); // closing the last descriptor releases the lock
}

std::string lockFileOf(const std::string& path) {
    SaveTarget target = findSaveTarget(path);
    return (target.path.empty() ? path : target.path) + ".lock";
}
