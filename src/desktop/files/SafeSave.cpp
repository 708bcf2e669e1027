// Saving a player's file without ever leaving it empty or half written, and never over a file
// the game could not read or the player kept from being written.
#include "desktop/files/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "desktop/files/PlayerFiles.h"

namespace {
SaveStep forcedStep = SaveStep::None;
int forcedError = EIO;
// Player files whose last read failed, and those already said on standard error.
std::set<std::string> unreadFiles, unreadSaid;

bool failsHere(SaveStep step) {
    if (forcedStep != step) return false;
    errno = forcedError;
    return true;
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
// that died while saving: it is garbage. A new file gets the usual 0666 less umask; one that
// replaces a file gets that file's mode exactly, which open's mode argument (less the umask)
// would not give.
int openNewFile(const std::string& temporary, const SaveTarget& target) {
    if (failsHere(SaveStep::Create)) return -1;
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    mode_t mode = target.exists ? 0600 : 0666;
    int fd = open(temporary.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST && unlink(temporary.c_str()) == 0)
        fd = open(temporary.c_str(), flags, mode);
    if (fd >= 0 && target.exists && fchmod(fd, target.mode) != 0) {
        int error = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = error;
        return -1;
    }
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

// Writes, syncs, closes and renames the new file over `target`: the step that failed, or None.
SaveStep writeAndRename(int fd, const std::string& temporary, const std::string& target,
                        const std::string& contents, int& error) {
    SaveStep step = SaveStep::None;
    if (!writeAll(fd, contents))
        step = SaveStep::Write;
    else if (failsHere(SaveStep::Sync) || fsync(fd) != 0)
        step = SaveStep::Sync;
    error = errno;
    // The file is closed whatever happened before (and whatever a test injects).
    bool injected = failsHere(SaveStep::Close);
    bool closeFailed = close(fd) != 0;
    if ((injected || closeFailed) && step == SaveStep::None) {
        step = SaveStep::Close;
        error = errno;
    }
    if (step == SaveStep::None &&
        (failsHere(SaveStep::Rename) || rename(temporary.c_str(), target.c_str()) != 0)) {
        step = SaveStep::Rename;
        error = errno;
    }
    return step;
}

// The file the game means by `path` wherever the working directory is later.
std::string fileKey(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char directory[4096];
    return getcwd(directory, sizeof directory) ? std::string(directory) + "/" + path : path;
}

void noteRead(const std::string& path, ReadOutcome outcome, int error) {
    std::string key = fileKey(path);
    if (outcome != ReadOutcome::Unreadable) {
        unreadFiles.erase(key);
        return;
    }
    unreadFiles.insert(key);
    if (unreadSaid.insert(key).second)
        fprintf(stderr,
                "pentacove: cannot read %s (%s); the game goes on without it and leaves the file "
                "as it is\n",
                path.c_str(), strerror(error));
}
} // namespace

SaveResult saveFileSafely(const std::string& path, const std::string& contents) {
    SaveTarget target = findSaveTarget(path);
    if (target.refusal != SaveRefusal::None) return {false, SaveStep::None, 0, target.refusal};
    if (target.path.empty()) return failed(SaveStep::Create, target.error);
    std::string temporary = target.path + ".new-" + std::to_string(getpid());
    int fd = openNewFile(temporary, target);
    if (fd < 0) return failed(SaveStep::Create, errno);
    int error = 0;
    SaveStep step = writeAndRename(fd, temporary, target.path, contents, error);
    if (step != SaveStep::None) {
        unlink(temporary.c_str());
        return failed(step, error);
    }
    syncDirectory(directoryOf(target.path));
    removeLeftoverTemporaries(target.path);
    return {true, SaveStep::None, 0};
}

std::string describeSaveFailure(const std::string& path, const SaveResult& result) {
    static const char* const stepNames[] = {"create", "write", "sync", "close", "rename", ""};
    switch (result.refusal) {
    case SaveRefusal::NotRegular:
        return "not saving " + path + ": it is not a regular file, so it is left as it is";
    case SaveRefusal::ReadOnly:
        return "not saving " + path + ": it is read-only (its owner may not write it)";
    case SaveRefusal::None:
        break;
    }
    return "could not save " + path + " (" + stepNames[static_cast<int>(result.failedStep)] +
           "): " + strerror(result.error);
}

void forceSaveFailure(SaveStep step, int error) {
    forcedStep = step;
    forcedError = error;
}

bool savePlayerFile(const std::string& path, const std::string& contents) {
    if (unreadFiles.count(fileKey(path))) return false; // its read said so once already
    SaveResult result = makeDirectoryFor(path) ? saveFileSafely(path, contents)
                                               : SaveResult{false, SaveStep::Create, errno};
    // A read-only card or folder is said once a run: every later save there fails the same way.
    static std::set<std::string> readOnlyFolders;
    bool readOnly = !result.saved && result.error == EROFS;
    std::string folder = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    if (!result.saved && (!readOnly || readOnlyFolders.insert(folder).second))
        fprintf(stderr, "pentacove: %s\n", describeSaveFailure(path, result).c_str());
    return result.saved;
}

ReadOutcome readPlayerFile(const std::string& path, std::string& text) {
    int error = 0;
    ReadOutcome outcome = readFileText(path.c_str(), text, error);
    noteRead(path, outcome, error);
    return outcome;
}

FILE* openPlayerFile(const std::string& path) {
    OpenedFile opened = openFileToRead(path.c_str());
    noteRead(path, opened.outcome, opened.error);
    return opened.file;
}

void closePlayerFile(const std::string& path, FILE* file) {
    if (ferror(file)) noteRead(path, ReadOutcome::Unreadable, errno ? errno : EIO);
    fclose(file);
}
