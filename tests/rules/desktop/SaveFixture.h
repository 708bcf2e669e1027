// Shared by the save tests: a settings file's old and new text, and a file read whole.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace saveFixture {
inline const std::string oldText =
    "SoundOn=0\nMusicOn=1\nVolume=64\nStartScreenX=20\nStartScreenY=24\n";
inline const std::string newText =
    "SoundOn=1\nMusicOn=1\nVolume=128\nStartScreenX=20\nStartScreenY=24\n";

inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace saveFixture
