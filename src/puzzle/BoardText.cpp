// Printing and reading boards in the map form of content/levels.
#include "puzzle/BoardText.h"

#include <cstring>

#include "puzzle/SolvedTest.h"

namespace {
// Converts between the board layer and map characters. Printing and reading share this string,
// where a character's position gives the shape id: 'A' at index 9 is shape 10. Printing applies
// the area rule to empty cells, while reading stores ':' and '.' alike as 0.
constexpr char idChars[] = "123456789ABCD";
constexpr char tileChars[] = "+-+|+-+"; // border values -1..-7

char cellChar(const BoardCells& board, int roomNumber, int x, int y, MapBorders borders) {
    int value = board[boardLayer][x][y];
    // Value -4 picks index 3, the '|'.
    if (value >= lowestCellValue && value < 0)
        return borders == MapBorders::Tiles ? tileChars[-value - 1] : '#';
    if (value > 0 && value <= highestCellValue) return idChars[value - 1];
    if (value != 0) return '?';
    return isAreaCell(board, roomNumber, x, y) ? ':' : '.';
}
} // namespace

int32_t mapCellValue(char c) {
    if (c == '#') return -1;
    // strchr also matches the string's terminating null, so a null character is turned away first;
    // it would otherwise read as 14.
    const char* id = c ? std::strchr(idChars, c) : nullptr;
    return id ? static_cast<int32_t>(id - idChars) + 1 : 0;
}

std::vector<std::string> boardMap(const BoardCells& board, int roomNumber, MapBorders borders) {
    std::vector<std::string> lines;
    for (int y = 0; y < boardRows; ++y) {
        std::string line;
        for (int x = 0; x < boardColumns; ++x)
            line += cellChar(board, roomNumber, x, y, borders);
        lines.push_back(line);
    }
    return lines;
}

std::string readBoardMap(const std::vector<std::string>& lines, BoardCells& board,
                         std::vector<std::string>& rows) {
    rows.clear();
    for (const std::string& line : lines)
        if (!line.empty() && line[0] != ';' && line.find_first_not_of(" \t\r") != std::string::npos)
            rows.push_back(line);
    // The count is checked before clearing, so a wrong number of lines leaves the board untouched.
    // Later errors leave it cleared, with the cells read so far filled in.
    if (rows.size() != boardRows) return "need 16 lines of 20 characters";
    clearBoard(board);
    for (int y = 0; y < boardRows; ++y) {
        if (rows[y].size() != boardColumns) return "need 16 lines of 20 characters";
        for (int x = 0; x < boardColumns; ++x) {
            char c = rows[y][x];
            // Zero means both empty and unknown, so the two empty characters are ruled out before
            // it counts as an error.
            if (c != ':' && c != '.' && mapCellValue(c) == 0)
                return "unknown character '" + std::string(1, c) + "' at x " + std::to_string(x) +
                       ", y " + std::to_string(y);
            board[boardLayer][x][y] = mapCellValue(c);
        }
    }
    return "";
}
