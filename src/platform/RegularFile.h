// Reading only regular files, so that a FIFO or a device in place of a game file never blocks.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

// What an attempt to read a file found. Missing: no such file, or something that is not a
// regular file (a FIFO, a directory, a device), which reads as missing. Unreadable: a file is
// there and could not be opened or read (EACCES, EIO, a loop of links).
enum class ReadOutcome { Read, Missing, Unreadable };

struct OpenedFile {
    FILE* file; // null unless Read
    ReadOutcome outcome;
    int error; // errno of the failure when Unreadable
};

// Opens `path` for reading ("r") when it is a regular file, and says why not otherwise. The
// open itself never blocks.
OpenedFile openFileToRead(const char* path);

// The file of openFileToRead, or null for anything else.
FILE* openRegularFile(const char* path);

// Reads the whole of a regular file into `text` (empty unless Read); `error` as in OpenedFile.
ReadOutcome readFileText(const char* path, std::string& text, int& error);

// Reads at most `limit` bytes of a regular file into `text`, as readFileText does; `tooLarge`
// says that the file holds more (then `text` is empty and the outcome Read).
ReadOutcome readFileTextUpTo(const char* path, size_t limit, std::string& text, int& error,
                             bool& tooLarge);

// Reads the whole of a regular file into `text`; false (and `text` empty) for anything that
// openRegularFile refuses or a read that fails.
bool readRegularFile(const char* path, std::string& text);

// What reading outside input with a bound found.
enum class BoundedRead { Read, NotRegular, Unreadable, TooLarge };

// A file's bytes as read, in memory not cleared first (a hint book is read as its room is
// entered, and clearing it would cost as much as the rest of the read).
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// Reads the whole of a regular file of at most `mostBytes` into `bytes` (empty unless Read).
// Missing and anything but a regular file is NotRegular; a larger file is TooLarge, found by
// its size before anything is read, or as it grows past the bound while read.
BoundedRead readBoundedFile(const char* path, size_t mostBytes, FileBytes& bytes);

// True when `path` names a regular file (checked without opening it).
bool isRegularFile(const char* path);

// Test seam: opening any file that is there fails with `error` (as EACCES or EIO would on a
// damaged disk, for root too) until set back to 0.
void forceReadFailure(int error);
