// The shipped rooms' map lines (content/levels) and pack rooms made of them, for the tests that
// build room packs; header-only, so the pure suite can use it without the test support library.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// The 16 map lines of shipped room `room`, as content/levels/roomNN.txt holds them.
inline std::vector<std::string> shippedMapRows(int room) {
    char path[64];
    std::snprintf(path, sizeof path, "/content/levels/room%02d.txt", room);
    std::ifstream in(std::string(SOURCE_DIR) + path);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') rows.push_back(line);
    return rows;
}

// A pack room: its note line, then its map lines.
inline std::string packRoomText(const std::string& note, const std::vector<std::string>& rows) {
    std::string text = "; " + note + "\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}
