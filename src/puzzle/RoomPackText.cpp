// Room pack text: map lines to a board with its frame tiles, and a board back to pack text.
#include <cstdio>

#include "puzzle/BoardText.h"
#include "puzzle/RoomPack.h"

namespace {

// Border tile values, as content/levels/README.md names them.
constexpr int topLeft = -1, top = -2, topRight = -3, side = -4, bottomLeft = -5, bottom = -6,
              bottomRight = -7;

bool isFrame(const std::vector<std::string>& rows, int x, int y) {
    return isInsideGrid(x, y) && rows[y][x] == '#';
}

bool isArea(const std::vector<std::string>& rows, int x, int y) {
    return isInsideGrid(x, y) && rows[y][x] == ':';
}

// A horizontal run is a bottom edge when the area lies above it, else a top edge.
int runTile(const std::vector<std::string>& rows, int x, int y) {
    return isArea(rows, x, y - 1) && !isArea(rows, x, y + 1) ? bottom : top;
}

// The tile of a frame cell: a corner where the outline turns, else an edge.
int frameTile(const std::vector<std::string>& rows, int x, int y) {
    bool left = isFrame(rows, x - 1, y), right = isFrame(rows, x + 1, y);
    bool up = isFrame(rows, x, y - 1), down = isFrame(rows, x, y + 1);
    if (left && right) return runTile(rows, x, y);
    if (up && down) return side;
    if ((left || right) && (up || down)) {
        if (down) return right ? topLeft : topRight;
        return right ? bottomLeft : bottomRight;
    }
    if (left || right) return runTile(rows, x, y);
    return side;
}

} // namespace

void boardFromRows(const std::vector<std::string>& rows, BoardCells& board) {
    clearBoard(board);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            char c = rows[y][x];
            board[boardLayer][x][y] = c == '#' ? frameTile(rows, x, y) : mapCellValue(c);
        }
}

std::string formatPackHeader(const std::string& title, const std::vector<std::string>& authors) {
    std::string text = std::string(packFirstLine) + "\ntitle: " + title + "\n";
    for (const std::string& author : authors)
        text += "author: " + author + "\n";
    return text;
}

std::string formatPackRoom(const std::string& note, const BoardCells& board) {
    std::string text = "; " + note + "\n";
    for (const std::string& line : boardMap(board, packAreaRoomNumber))
        text += line + "\n";
    return text;
}

std::string packRoomKey(const PackRoom& room) {
    // FNV-1a over the map lines, each ended by a newline: the same on every machine.
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& row : room.rows)
        for (char c : row + "\n") {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
