// A file of the built content written whole: beside its place first and renamed over it, so
// that a build stopped halfway leaves no half-written file.
#pragma once
#include <cstdio>
#include <string>

inline bool writeContentFile(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".new";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
    return written && std::rename(temporary.c_str(), path.c_str()) == 0;
}
