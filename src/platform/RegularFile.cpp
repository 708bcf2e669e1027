// Opening game files without blocking, and refusing anything that is not a regular file.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {
int forcedReadError = 0;

// Only a name that leads nowhere is missing; any other failure means a file may be there.
OpenedFile failedOpen(int error) {
    bool missing = error == ENOENT || error == ENOTDIR;
    return {nullptr, missing ? ReadOutcome::Missing : ReadOutcome::Unreadable, error};
}

int openWithoutBlocking(const char* path) {
    struct stat info;
    if (forcedReadError && lstat(path, &info) == 0) {
        errno = forcedReadError;
        return -1;
    }
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting for one for ever.
    return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
} // namespace

OpenedFile openFileToRead(const char* path) {
    int fd = openWithoutBlocking(path);
    if (fd < 0) return failedOpen(errno);
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {nullptr, ReadOutcome::Missing, 0};
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "r");
    if (file) return {file, ReadOutcome::Read, 0};
    int error = errno;
    close(fd);
    return {nullptr, ReadOutcome::Unreadable, error};
}

FILE* openRegularFile(const char* path) {
    return openFileToRead(path).file;
}

bool isRegularFile(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

ReadOutcome readFileText(const char* path, std::string& text, int& error) {
    bool tooLarge = false;
    return readFileTextUpTo(path, std::string::npos, text, error, tooLarge);
}

ReadOutcome readFileTextUpTo(const char* path, size_t limit, std::string& text, int& error,
                             bool& tooLarge) {
    text.clear();
    tooLarge = false;
    OpenedFile opened = openFileToRead(path);
    error = opened.error;
    if (!opened.file) return opened.outcome;
    char buffer[4096];
    size_t got;
    // One byte past the limit is enough to know the file is larger: the rest is never read.
    while (!tooLarge && (got = fread(buffer, 1, sizeof buffer, opened.file)) > 0) {
        text.append(buffer, got);
        tooLarge = text.size() > limit;
    }
    if (tooLarge) {
        text.clear();
        fclose(opened.file);
        return ReadOutcome::Read;
    }
    bool read = !ferror(opened.file);
    if (!read) error = errno;
    fclose(opened.file);
    if (read) return ReadOutcome::Read;
    text.clear();
    return ReadOutcome::Unreadable;
}

BoundedRead readBoundedFile(const char* path, size_t mostBytes, std::string& text) {
    text.clear();
    OpenedFile opened = openFileToRead(path);
    if (!opened.file)
        return opened.outcome == ReadOutcome::Missing ? BoundedRead::NotRegular
                                                      : BoundedRead::Unreadable;
    struct stat info;
    BoundedRead outcome = BoundedRead::Read;
    if (fstat(fileno(opened.file), &info) != 0)
        outcome = BoundedRead::Unreadable;
    else if (uint64_t(info.st_size) > mostBytes)
        outcome = BoundedRead::TooLarge;
    else {
        // One byte more than its size tells a file that grew while read: it is read on to one
        // byte past the bound.
        text.resize(size_t(info.st_size) + 1);
        size_t got = fread(&text[0], 1, text.size(), opened.file);
        if (got == text.size() && got <= mostBytes) {
            text.resize(mostBytes + 1);
            got += fread(&text[got], 1, text.size() - got, opened.file);
        }
        if (ferror(opened.file))
            outcome = BoundedRead::Unreadable;
        else if (got > mostBytes)
            outcome = BoundedRead::TooLarge;
        text.resize(outcome == BoundedRead::Read ? got : 0);
    }
    fclose(opened.file);
    return outcome;
}

bool readRegularFile(const char* path, std::string& text) {
    int error;
    return readFileText(path, text, error) == ReadOutcome::Read;
}

void forceReadFailure(int error) {
    forcedReadError = error;
}
