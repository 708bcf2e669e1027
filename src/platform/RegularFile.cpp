// Opening game files without blocking, and refusing anything that is not a regular file.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

namespace {
// Reads the rest of a file that grew while read, up to one byte past the bound.
size_t readOn(FILE* file, size_t got, size_t mostBytes, FileBytes& bytes) {
    std::unique_ptr<char[]> more(new char[mostBytes + 1]);
    std::copy(bytes.data.get(), bytes.data.get() + got, more.get());
    bytes.data = std::move(more);
    return got + fread(bytes.data.get() + got, 1, mostBytes + 1 - got, file);
}
} // namespace

BoundedRead readBoundedFile(const char* path, size_t mostBytes, FileBytes& bytes) {
    bytes = FileBytes{};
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
        // One byte more than its size tells a file that grew while read.
        size_t room = size_t(info.st_size) + 1;
        bytes.data.reset(new char[room]);
        size_t got = fread(bytes.data.get(), 1, room, opened.file);
        if (got == room && got <= mostBytes) got = readOn(opened.file, got, mostBytes, bytes);
        if (ferror(opened.file))
            outcome = BoundedRead::Unreadable;
        else if (got > mostBytes)
            outcome = BoundedRead::TooLarge;
        bytes.size = got;
    }
    fclose(opened.file);
    if (outcome != BoundedRead::Read) bytes = FileBytes{};
    return outcome;
}

bool readRegularFile(const char* path, std::string& text) {
    int error;
    return readFileText(path, text, error) == ReadOutcome::Read;
}

void forceReadFailure(int error) {
    forcedReadError = error;
}
