// Reading only regular files, so that a FIFO or a device in place of a game file never blocks.
#pragma once
#include <cstdio>
#include <string>

// Opens `path` for reading ("r") when it is a regular file; anything else (missing, a FIFO, a
// directory, a device) gives null, as a missing file does. The open itself never blocks.
FILE* openRegularFile(const char* path);

// Reads the whole of a regular file into `text`; false (and `text` empty) for anything that
// openRegularFile refuses or a read that fails.
bool readRegularFile(const char* path, std::string& text);

// True when `path` names a regular file (checked without opening it).
bool isRegularFile(const char* path);
