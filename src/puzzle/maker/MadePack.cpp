// Made rooms proven and written as a pack, and the grade of any room on a board.
#include "puzzle/maker/MadePack.h"

#include "puzzle/SolvedTest.h"
#include "puzzle/maker/RoomGrade.h"

namespace {

// Puts made rooms through the pack's proof, writes those that pass as pack text, and grades boards
// from their cells. makeRoomPack asks makeRoom for one index after another and hands each result
// to provenRoom, which decides whether it joins the text or the faults. boardGrade is independent
// of that path and needs only a filled board.
std::string packTitle(int difficulty) {
    return "Made rooms, difficulty " + std::to_string(difficulty);
}

std::string packAuthor(uint64_t seed) {
    return "the room maker, seed " + std::to_string(seed);
}

} // namespace

PackRoom provenRoom(const MadeRoom& room, int number) {
    PackRoom proven;
    proven.number = number;
    proven.note = room.note;
    proven.rows = room.rows;
    // A failed make has no rows, so stop before the board is read from them.
    if (room.rows.size() != size_t(boardRows)) {
        proven.reason = "the maker found no room";
        return proven;
    }
    boardFromRows(proven.rows, proven.board);
    proveRoom(proven);
    return proven;
}

MadePack makeRoomPack(uint64_t seed, int difficulty, int count) {
    MadePack pack;
    pack.text = formatPackHeader(packTitle(difficulty), {packAuthor(seed)});
    for (int index = 0; index < count; ++index) {
        MadeRoom room = makeRoom(seed, difficulty, index);
        PackRoom proven = provenRoom(room, index + 1);
        if (!proven.playable) {
            pack.faults.push_back("room " + std::to_string(index + 1) + ": " + proven.reason);
            // Numbers are not closed up: if room 2 of 3 is refused, the text holds rooms 1 and 3.
            continue;
        }
        std::string note = "room " + std::to_string(index + 1) + ": " + room.note +
                           ", difficulty " + std::to_string(room.grade);
        pack.text += "\n" + formatPackRoom(note, proven.board);
    }
    return pack;
}

int boardGrade(const BoardCells& board, int roomNumber) {
    Shape area;
    // Ids index this directly, so slot 0 stays empty; cells sharing an id become one shape even
    // when they lie apart.
    std::vector<Shape> byId(size_t(highestCellValue) + 1);
    for (int y = 0; y < boardRows; ++y)
        for (int x = 0; x < boardColumns; ++x) {
            if (isAreaCell(board, roomNumber, x, y)) area.push_back(Cell{x, y});
            int value = board[boardLayer][x][y];
            if (value > 0 && value <= highestCellValue) byId[size_t(value)].push_back(Cell{x, y});
        }
    std::vector<Shape> shapes;
    for (const Shape& cells : byId)
        if (!cells.empty()) shapes.push_back(cells);
    return roomGrade(area, shapes);
}
