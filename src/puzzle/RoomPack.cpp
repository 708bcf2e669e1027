// Reading a room pack: the header, the rooms' notes and map lines, and each room's proof.
#include "puzzle/RoomPack.h"

#include "platform/RegularFile.h"
#include "puzzle/RoomPackLines.h"

// Turns a pack's bytes into a RoomPack in steps that each rely on the one before: lines split,
// UTF-8 checked, the first line matched, the header read, each room's block cut out, and last the
// proofs. A fault of the whole pack goes into notAPack and ends the reading. A fault of one room
// stays in that room, and the others are still read and proven. Loading from a path only puts a
// size-limited file read in front of the same parse.
const char* const packFirstLine = "pentacove rooms 1";

using namespace packLines;

namespace {

struct Line {
    int number; // from 1
    std::string text;
};

// The file's lines, a '\r' before each '\n' dropped (a pack saved on Windows reads the same).
std::vector<Line> splitLines(const std::string& bytes) {
    // A last line without '\n' still counts, and a closing '\n' adds no empty line: "a\n\nb" gives
    // three lines, "a\n" gives one.
    std::vector<Line> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({int(lines.size()) + 1, text});
        start = end + 1;
    }
    return lines;
}

std::string at(int line) {
    return "line " + std::to_string(line) + ": ";
}

// The header after the first line: one title, any author lines, blank lines. Returns the index
// of the first room's note line, or sets notAPack.
size_t readHeader(const std::vector<Line>& lines, RoomPack& pack) {
    size_t i = 1;
    bool titled = false;
    for (; i < lines.size() && !startsWith(lines[i].text, ";"); ++i) {
        const Line& line = lines[i];
        if (isBlank(line.text)) continue;
        if (startsWith(line.text, "title:") && !titled) {
            pack.title = trimmed(line.text.substr(6));
            titled = true;
            // Counted in characters, so an accented title is not charged for its extra bytes.
            int length = utf8Length(pack.title);
            if (pack.title.empty()) pack.notAPack = at(line.number) + "the title is empty";
            if (length > packTitleMost)
                pack.notAPack = at(line.number) + "the title has " + std::to_string(length) +
                                " characters, at most " + std::to_string(packTitleMost);
        } else if (startsWith(line.text, "author:")) {
            pack.authors.push_back(trimmed(line.text.substr(7)));
        } else if (startsWith(line.text, "title:")) {
            pack.notAPack = at(line.number) + "a second title";
        } else {
            pack.notAPack = at(line.number) + "'" + shortened(line.text) +
                            "' is not a title:, author: or a room's ';' note line";
        }
        // Leaves at the first fault, so that a later line cannot overwrite its reason.
        if (!pack.isPack()) return i;
    }
    if (!titled)
        pack.notAPack =
            at(lines.size() > 1 ? lines[1].number : 2) + "the pack has no 'title:' line";
    return i;
}

// One room: its note at lines[noteIndex], its map lines up to the next note (blank lines
// after them dropped). A room with a wrong count of lines is refused where it goes wrong.
PackRoom readRoom(const std::vector<Line>& lines, size_t noteIndex, size_t endIndex, int number) {
    PackRoom room;
    room.number = number;
    room.noteLine = lines[noteIndex].number;
    // The line is known to start with ';', because the header and the room loop both stop only
    // there.
    room.note = trimmed(lines[noteIndex].text.substr(1));
    // Only blank lines at the end go; one between map lines stays a row and counts towards
    // boardRows. The bound keeps the note line itself out of reach.
    while (endIndex > noteIndex + 1 && isBlank(lines[endIndex - 1].text))
        --endIndex;
    // Runs parallel to room.rows, so that a fault in row y can be told by its line in the file.
    std::vector<int> lineNumbers;
    for (size_t i = noteIndex + 1; i < endIndex; ++i) {
        room.rows.push_back(lines[i].text);
        lineNumbers.push_back(lines[i].number);
    }
    if (number > packRoomsMost) {
        refuseRoom(room, room.noteLine, 0,
                   "a pack holds at most " + std::to_string(packRoomsMost) + " rooms");
        return room;
    }
    if (room.rows.size() != size_t(boardRows)) {
        // Too few lines point at the note. Too many point at the first surplus one: with 16 rows
        // wanted, lineNumbers[16] is the 17th map line.
        int line = room.rows.size() < size_t(boardRows) ? room.noteLine : lineNumbers[boardRows];
        refuseRoom(room, line, 0,
                   "the room has " + std::to_string(room.rows.size()) + " map lines, not " +
                       std::to_string(boardRows));
        return room;
    }
    // boardFromRows needs rows of the right length and characters, so it runs only once they have
    // passed.
    if (checkRowCells(room, lineNumbers)) boardFromRows(room.rows, room.board);
    return room;
}

} // namespace

int RoomPack::playableRooms() const {
    int count = 0;
    for (const PackRoom& room : rooms)
        count += room.playable ? 1 : 0;
    return count;
}

std::vector<std::string> RoomPack::refusals() const {
    std::vector<std::string> lines;
    if (!isPack()) lines.push_back(fileName + ": " + notAPack);
    for (const PackRoom& room : rooms)
        if (!room.playable) lines.push_back(fileName + ": " + room.refusal);
    // The isPack() test keeps a file that is no pack, whose rooms are empty too, from getting a
    // second line.
    if (isPack() && rooms.empty()) lines.push_back(fileName + ": the pack holds no room");
    return lines;
}

RoomPack parseRoomPack(const std::string& bytes, const std::string& fileName,
                       const PackProofOptions& options) {
    RoomPack pack;
    pack.fileName = fileName;
    std::vector<Line> lines = splitLines(bytes);
    // Checked over all the bytes before any text is used, since utf8Length counts rightly only on
    // valid text. One bad byte in any room therefore refuses the whole pack.
    size_t badByte = firstNonUtf8(bytes);
    if (badByte != std::string::npos) {
        pack.notAPack = notUtf8Reason(bytes, badByte);
        return pack;
    }
    if (lines.empty() || lines[0].text != packFirstLine) {
        pack.notAPack =
            at(1) + "not a room pack: the first line must be '" + std::string(packFirstLine) + "'";
        return pack;
    }
    size_t i = readHeader(lines, pack);
    if (!pack.isPack()) return pack;
    // Rooms past the first one too many are not read: one refusal says it for all of them.
    while (i < lines.size() && pack.rooms.size() <= size_t(packRoomsMost)) {
        size_t next = i + 1;
        while (next < lines.size() && !startsWith(lines[next].text, ";"))
            ++next;
        // The number is the count so far plus one. With 40 notes, rooms 1 to 37 are read and
        // readRoom refuses number 37.
        pack.rooms.push_back(readRoom(lines, i, next, int(pack.rooms.size()) + 1));
        i = next;
    }
    // An empty reason means readRoom found no fault; a refused room may have no board filled in to
    // prove.
    for (PackRoom& room : pack.rooms)
        if (room.reason.empty()) proveRoom(room, options);
    return pack;
}

RoomPack loadRoomPack(const std::string& path, const PackProofOptions& options) {
    std::string text;
    int error = 0;
    bool tooLarge = false;
    ReadOutcome outcome = readFileTextUpTo(path.c_str(), packFileMost, text, error, tooLarge);
    if (outcome == ReadOutcome::Read && !tooLarge) return parseRoomPack(text, path, options);
    RoomPack pack;
    pack.fileName = path;
    // Tested before the outcome, because a file can be Read and still be too large.
    if (tooLarge)
        pack.notAPack = "larger than " + std::to_string(packFileMost / 1024) +
                        " KiB, too large for a room pack";
    else if (outcome == ReadOutcome::Missing)
        pack.notAPack = error != 0 ? "no such file" : "not a regular file";
    else
        pack.notAPack = std::string("cannot be read: ") + errorText(error);
    return pack;
}
