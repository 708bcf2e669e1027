// Writes each room's hint book beside its level file: every covering of the room's area, one
// of each class under its symmetries, counted by the game's own solver.
// Usage: make_hintbook RUN_DIR (after the level files are made there).
#include <cstdio>
#include <string>

#include "ContentFile.h"

#include "puzzle/HintBook.h"
#include "puzzle/LevelFile.h"
#include "puzzle/RoomFits.h"

namespace {

constexpr int roomCount = 36;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hintbook RUN_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    size_t coverings = 0, bytes = 0;
    for (int room = 1; room <= roomCount; ++room) {
        std::string level = dir + "/levels/level" + std::to_string(room) + ".lev";
        BoardCells start;
        clearBoard(start);
        LevelReadResult read = readLevelFile(level.c_str(), start);
        if (!read.opened || read.valuesRead != levelFileValues) {
            std::fprintf(stderr, "make_hintbook: cannot read %s\n", level.c_str());
            return 1;
        }
        RoomFits fits = findRoomFits(start, room);
        std::string text = hintBookBytes(fits, start, room);
        std::string book = dir + hintBookPath(room).substr(1);
        // The books of the format before, which no game reads now, are not carried along.
        std::remove((dir + "/levels/hints" + std::to_string(room) + ".txt").c_str());
        if (!writeContentFile(book, text)) {
            std::fprintf(stderr, "make_hintbook: cannot write %s\n", book.c_str());
            return 1;
        }
        coverings += fits.size();
        bytes += text.size();
    }
    std::printf("make_hintbook: %d books, %zu coverings, %zu KB\n", roomCount, coverings,
                bytes / 1024);
    return 0;
}
