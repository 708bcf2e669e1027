// Saving a player's file without ever leaving it empty or half written.
#include "desktop/files/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "desktop/files/PlayerFiles.h"

namespace {
SaveStep forcedStep = SaveStep::None;
int forcedError = EIO;

bool failsHere(SaveStep step) {
    if (forcedStep != step) return false;
    errno = forcedError;
    return true;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file keeps the old one's permissions; a first save gets the usual 0666 less umask.
mode_t modeFor(const std::string& path) {
    struct stat old;
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        if (failsHere(SaveStep::Write)) return false;
        ssize_t written = write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// A stale file of the same name can only be left by an earlier process of the same number
// that died while saving: it is garbage.
int openNewFile(const std::string& temporary, mode_t mode) {
    if (failsHere(SaveStep::Create)) return -1;
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = open(temporary.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST && unlink(temporary.c_str()) == 0)
        fd = open(temporary.c_str(), flags, mode);
    return fd;
}

SaveResult failed(SaveStep step, int error) {
    return {false, step, error};
}

// The rename reaches storage only once the directory itself is synced; a failure here
// cannot lose anything any more, so it is not reported.
void syncDirectory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
} // namespace

SaveResult saveFileSafely(const std::string& path, const std::string& contents) {
    std::string temporary = path + ".new-" + std::to_string(getpid());
    int fd = openNewFile(temporary, modeFor(path));
    if (fd < 0) return failed(SaveStep::Create, errno);
    SaveStep step = SaveStep::None;
    if (!writeAll(fd, contents))
        step = SaveStep::Write;
    else if (failsHere(SaveStep::Sync) || fsync(fd) != 0)
        step = SaveStep::Sync;
    int error = errno;
    if ((failsHere(SaveStep::Close) | (close(fd) != 0)) && step == SaveStep::None) {
        step = SaveStep::Close;
        error = errno;
    }
    if (step == SaveStep::None &&
        (failsHere(SaveStep::Rename) || rename(temporary.c_str(), path.c_str()) != 0)) {
        step = SaveStep::Rename;
        error = errno;
    }
    if (step != SaveStep::None) {
        unlink(temporary.c_str());
        return failed(step, error);
    }
    syncDirectory(directoryOf(path));
    return {true, SaveStep::None, 0};
}

std::string describeSaveFailure(const std::string& path, const SaveResult& result) {
    static const char* const stepNames[] = {"create", "write", "sync", "close", "rename", ""};
    return "could not save " + path + " (" + stepNames[static_cast<int>(result.failedStep)] +
           "): " + strerror(result.error);
}

void forceSaveFailure(SaveStep step, int error) {
    forcedStep = step;
    forcedError = error;
}

bool savePlayerFile(const std::string& path, const std::string& contents) {
    SaveResult result = makeDirectoryFor(path) ? saveFileSafely(path, contents)
                                               : SaveResult{false, SaveStep::Create, errno};
    if (!result.saved)
        fprintf(stderr, "pentacove: %s\n", describeSaveFailure(path, result).c_str());
    return result.saved;
}
