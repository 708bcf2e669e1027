// Room packs: a text file of up to 36 rooms a player made, read, proven room by room and written.
//
// The format (docs/ROOMS.md): the line "pentacove rooms 1", a "title:" line and optional
// "author:" lines, then each room as a ';' note line and 16 lines of 20 map characters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/Board.h"

constexpr int packRoomsMost = 36;
constexpr int packTitleMost = 30;         // characters, not bytes
constexpr size_t packFileMost = 262144;   // bytes: 36 rooms take about 13 KiB
constexpr size_t packShapeBlocksMost = 7; // a hint book names a shape's place by 7 cells
extern const char* const packFirstLine;   // "pentacove rooms 1"

// How hard the proof looks: the first covering, and (when counting) all of them up to the
// area's turns and mirrors. The budgets are the room checker's.
struct PackProofOptions {
    bool countCoverings = false;
    uint64_t findNodes = 50000000;
    uint64_t countNodes = 20000000;
};

struct PackRoom {
    int number = 0;                // 1.. in the pack
    std::string note;              // the ';' line without the ';' and the spaces around it
    int noteLine = 0;              // its line in the file, from 1
    std::vector<std::string> rows; // the 16 map lines as written
    BoardCells board = {};         // frame cells with their tiles, shapes, held layer empty
    bool playable = false;
    // Why not, as "room 3 (The long hall): no way to fill the frame with its shapes" (the file
    // name is the pack's to add); empty when playable.
    std::string refusal;
    std::string reason;         // the refusal's reason alone
    int line = 0, column = 0;   // where the fault is, when it has a place (from 1)
    uint64_t coverings = 0;     // up to symmetry, when counted
    bool countComplete = false; // false: the count stopped at its budget (a lower bound)
};

struct RoomPack {
    std::string fileName; // as given, for the refusals
    std::string title;
    std::vector<std::string> authors;
    std::vector<PackRoom> rooms; // every room written (36 at most), playable or not
    // Why the file is not a pack at all ("line 1: ..."); empty when it is one. A pack can be a
    // pack and still have no playable room.
    std::string notAPack;
    bool isPack() const { return notAPack.empty(); }
    int playableRooms() const;
    // One line per refusal, "FILE: line 1: ..." or "FILE: room 3 (note) line 4 column 7: ...".
    std::vector<std::string> refusals() const;
};

// Reads a pack from its bytes and proves each room (see proveRoom). `fileName` only names it.
RoomPack parseRoomPack(const std::string& bytes, const std::string& fileName,
                       const PackProofOptions& options = {});

// Reads a pack file the safe way (a regular file, at most packFileMost bytes) and parses it; a
// file that cannot be read or is too large is not a pack, with the reason.
RoomPack loadRoomPack(const std::string& path, const PackProofOptions& options = {});

// Proves a room whose board and rows are filled: the ':' cells are the area the game judges
// (the enclosed cells), each shape is one connected piece outside the area, the shapes' cells
// add up to the area, and the solver finds a covering that passes the solved test. Sets
// playable, reason, line and column, coverings.
void proveRoom(PackRoom& room, const PackProofOptions& options = {});

// The room's area as the game judges a pack room (the enclosed cells; a pack room has no
// fixed area, whatever its number).
constexpr int packAreaRoomNumber = 0;

// Map lines to a board: '#' frame cells get their tiles from the way the frame runs (as
// tools/make_levels.py gives them), shapes their ids, everything else empty. The rows must be
// 16 lines of 20 map characters.
void boardFromRows(const std::vector<std::string>& rows, BoardCells& board);

// The pack text of a header and of one room (the board layer in map form, ':' on the area).
std::string formatPackHeader(const std::string& title, const std::vector<std::string>& authors);
std::string formatPackRoom(const std::string& note, const BoardCells& board);

// A name of the room's content alone (its 16 map lines), for best times and hint books: the
// same room in a renamed or reordered pack keeps it. 16 hex digits.
std::string packRoomKey(const PackRoom& room);
