// levelcheck: loads room files with the game's loader, prints each room and proves it solvable.
//
// Usage: levelcheck [--budget NODES] [--expect ROOM=COUNT]... [--maps DIR] [level files]
// Without files it checks levels/level1.lev .. levels/level36.lev. With --maps it also checks
// each room against its map DIR/roomNN.txt (content/levels): the level file must show exactly
// the map, and the map's ':' cells must be the area the game judges. It exits with status 1
// when a room is invalid or unsolvable, or when an expected count (up to symmetry) differs. The
// budget caps the counting search of each room (20 million nodes unless given); a count cut
// short is printed as a lower bound.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RoomAnalysis.h"
#include "puzzle/BoardText.h"

namespace {

struct Options {
    AnalysisBudget budget;
    std::map<int, uint64_t> expected;
    std::vector<std::string> paths;
    std::string mapsDir;
};

// The room number is the one in the file name (level12.lev is room 12).
int roomNumberOf(const std::string& path) {
    size_t end = path.rfind(".lev");
    size_t start = end;
    while (start > 0 && start != std::string::npos &&
           isdigit(static_cast<unsigned char>(path[start - 1])))
        --start;
    return end == std::string::npos || start == end
               ? 0
               : std::atoi(path.substr(start, end - start).c_str());
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--budget" && i + 1 < argc) {
            options.budget.countNodes = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--expect" && i + 1 < argc) {
            std::string pair = argv[++i];
            size_t equals = pair.find('=');
            options.expected[std::atoi(pair.substr(0, equals).c_str())] =
                std::strtoull(pair.substr(equals + 1).c_str(), nullptr, 10);
        } else if (arg == "--maps" && i + 1 < argc) {
            options.mapsDir = argv[++i];
        } else {
            options.paths.push_back(arg);
        }
    }
    if (options.paths.empty())
        for (int room = 1; room <= 36; ++room)
            options.paths.push_back("levels/level" + std::to_string(room) + ".lev");
    return options;
}

std::string countText(const RoomAnalysis& room) {
    if (!room.solvable) return "-";
    std::string text = room.count.complete ? "" : ">= ";
    text += std::to_string(room.count.solutions);
    if (room.count.complete) text += " (" + std::to_string(room.count.allSolutions) + " in all)";
    return text;
}

void printRoom(const BoardCells& board, const RoomAnalysis& room, const std::string& path) {
    std::printf("Room %d (%s)\n", room.roomNumber, path.c_str());
    for (const std::string& line : boardMap(board, room.roomNumber, MapBorders::Tiles))
        std::printf("  %s\n", line.c_str());
    std::printf("  shapes:");
    for (const RoomShape& shape : room.shapes)
        std::printf(" %d(%zu)", shape.id, shape.cells.size());
    std::printf("\n  area: %zu cells\n", room.area.size());
    for (const std::string& problem : room.problems)
        std::printf("  INVALID: %s\n", problem.c_str());
    if (room.problems.empty())
        std::printf("  valid and solvable; coverings up to symmetry: %s\n\n",
                    countText(room).c_str());
    else
        std::printf("\n");
}

// The room's map beside its level file: the same cells, and ':' exactly on the area cells.
void checkMap(const std::string& mapsDir, const BoardCells& board, RoomAnalysis& room) {
    char name[16];
    std::snprintf(name, sizeof name, "/room%02d.txt", room.roomNumber);
    std::ifstream in(mapsDir + name);
    if (!in) {
        room.problems.push_back("cannot open the map " + mapsDir + name);
        return;
    }
    std::vector<std::string> lines, rows;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    BoardCells mapBoard;
    std::string error = readBoardMap(lines, mapBoard, rows);
    if (!error.empty()) {
        room.problems.push_back(mapsDir + name + ": " + error);
        return;
    }
    std::vector<std::string> shown = boardMap(board, room.roomNumber);
    for (int y = 0; y < boardRows; ++y)
        if (shown[y] != rows[y])
            room.problems.push_back("map row " + std::to_string(y) + " is " + rows[y] +
                                    ", the level and the area rule give " + shown[y]);
}

} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::vector<std::string> table;
    bool allGood = true;
    for (const std::string& path : options.paths) {
        BoardCells board = {};
        LevelReadResult reading = readLevelFile(path.c_str(), board);
        int roomNumber = roomNumberOf(path);
        if (!reading.opened) {
            std::printf("Room %d (%s)\n  INVALID: cannot open the file\n\n", roomNumber,
                        path.c_str());
            table.push_back(std::to_string(roomNumber) + " | - | - | cannot open");
            allGood = false;
            continue;
        }
        RoomAnalysis room = analyzeRoom(board, reading, roomNumber, options.budget);
        if (!options.mapsDir.empty()) checkMap(options.mapsDir, board, room);
        printRoom(board, room, path);
        bool good = room.problems.empty();
        auto expected = options.expected.find(roomNumber);
        if (good && expected != options.expected.end() &&
            (!room.count.complete || room.count.solutions != expected->second)) {
            std::printf("  expected %llu coverings up to symmetry\n\n",
                        (unsigned long long)expected->second);
            good = false;
        }
        allGood = allGood && good;
        char row[160];
        std::snprintf(row, sizeof row, "%4d | %6zu | %4zu | %-26s | %s", roomNumber,
                      room.shapes.size(), room.area.size(), countText(room).c_str(),
                      good ? "ok" : "INVALID");
        table.push_back(row);
    }
    std::printf("room | shapes | area | solutions up to symmetry   | verdict\n");
    for (const std::string& row : table)
        std::printf("%s\n", row.c_str());
    return allGood ? 0 : 1;
}
