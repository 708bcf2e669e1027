// The hint book's text: written by the content build, checked line by line when read.
#include "puzzle/HintBook.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/RegularFile.h"
#include "puzzle/SolvedTest.h"
#include "puzzle/solver/RegionSymmetry.h"

namespace {

const char* const header = "pentacove hint book 3 ";

// A book holds at most this many coverings: eight times the fullest room's (16,146). A book
// of more is refused before it is read.
constexpr size_t mostBookCoverings = size_t(1) << 17;

std::string endLine(size_t coverings) {
    return "end " + std::to_string(coverings) + "\n";
}

// The bytes of a book of `coverings` lines for an area of `cells` cells.
size_t bookBytes(size_t coverings, size_t cells) {
    return std::strlen(header) + 17 + coverings * (cells + 1) + endLine(coverings).size();
}

// The count a book's last line gives, checked against the book's size before any line is read:
// false (and `error` says why) for a count no room's book has or a size it does not need.
bool sizeFitsCount(const std::string& text, size_t cells, std::string& error) {
    size_t last = text.size() < 2 ? std::string::npos : text.rfind('\n', text.size() - 2);
    if (last == std::string::npos || text.back() != '\n')
        return true; // the lines say what is wrong
    unsigned long long count = 0;
    char end;
    if (std::sscanf(text.c_str() + last + 1, "end %llu%c", &count, &end) != 2 || end != '\n')
        return true;
    if (count > mostBookCoverings) {
        error =
            "its end line counts " + std::to_string(count) + " coverings, more than a book holds";
        return false;
    }
    if (text.size() != bookBytes(count, cells)) {
        error = "its size is not what its " + std::to_string(count) + " coverings need";
        return false;
    }
    return true;
}

// The room's area (in the book's order) and shapes, with each shape's orientations known by
// their cells.
struct BookRoom : RoomShapes {
    std::vector<std::vector<uint64_t>> orientations =
        std::vector<std::vector<uint64_t>>(highestCellValue + 1);
    std::vector<int> slots = std::vector<int>(highestCellValue + 1, -1); // by id: its piece
};

BookRoom bookRoom(const BoardCells& start, int roomNumber) {
    BookRoom room;
    static_cast<RoomShapes&>(room) = roomShapes(start, roomNumber);
    int slot = 0;
    for (int id = 1; id <= highestCellValue; ++id) {
        if (room.shapes[id].empty()) continue;
        room.slots[id] = slot++;
        for (const Shape& turned : shapeOrientations(room.shapes[id]))
            room.orientations[id].push_back(shapeBoxKey(turned));
    }
    return room;
}

std::string digestText(uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", (unsigned long long)digest);
    return text;
}

// A line as a covering: every shape of the room once, each on cells of its own form. The
// covering's pieces are filled in place: a book has thousands of lines, read as the room starts.
bool readCovering(const char* line, size_t length, const BookRoom& room, RoomCovering& covering) {
    if (length != room.area.size()) return false;
    covering.ids.clear();
    for (int id = 1; id <= highestCellValue; ++id)
        if (!room.shapes[id].empty()) covering.ids.push_back(id);
    covering.pieces.resize(covering.ids.size());
    for (Shape& piece : covering.pieces)
        piece.clear();
    for (size_t i = 0; i < length; ++i) {
        int id = line[i] - 'a' + 1;
        if (id < 1 || id > highestCellValue || room.slots[id] < 0) return false;
        covering.pieces[room.slots[id]].push_back(room.area[i]);
    }
    for (size_t slot = 0; slot < covering.ids.size(); ++slot) {
        int id = covering.ids[slot];
        const Shape& cells = covering.pieces[slot];
        const std::vector<uint64_t>& turns = room.orientations[id];
        uint64_t key = shapeBoxKey(cells);
        if (cells.size() != room.shapes[id].size() || !key ||
            std::find(turns.begin(), turns.end(), key) == turns.end())
            return false;
    }
    return true;
}

} // namespace

uint64_t hintBookDigest(const BoardCells& start, int roomNumber, const Shape& sortedArea,
                        const std::vector<std::vector<int>>& symmetries) {
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&](int64_t value) { digest = (digest ^ uint64_t(value)) * 1099511628211ull; };
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            mix(uint32_t(start[boardLayer][x][y]));
    mix(roomNumber);
    for (const Cell& cell : sortedArea)
        mix(cell.x * boardRows + cell.y);
    for (const std::vector<int>& symmetry : symmetries)
        for (int image : symmetry)
            mix(image);
    return digest;
}

uint64_t roomDigest(const BoardCells& start, int roomNumber) {
    Shape area = roomShapes(start, roomNumber).area;
    std::sort(area.begin(), area.end());
    return hintBookDigest(start, roomNumber, area, regionSymmetries(area));
}

std::string hintBookText(const RoomFits& fits, const BoardCells& start, int roomNumber) {
    BookRoom room = bookRoom(start, roomNumber);
    std::string text = header + digestText(roomDigest(start, roomNumber)) + "\n";
    for (size_t index = 0; index < fits.size(); ++index) {
        RoomCovering covering = fits.covering(index);
        std::string line(room.area.size(), '?');
        for (size_t p = 0; p < covering.pieces.size(); ++p)
            for (const Cell& cell : covering.pieces[p]) {
                auto at = std::find(room.area.begin(), room.area.end(), cell);
                if (at != room.area.end())
                    line[at - room.area.begin()] = char('a' + covering.ids[p] - 1);
            }
        text += line + "\n";
    }
    return text + "end " + std::to_string(fits.size()) + "\n";
}

std::shared_ptr<const RoomFits> parseHintBook(const std::string& text, const BoardCells& start,
                                              int roomNumber, std::string& error) {
    size_t at = 0;
    auto nextLine = [&](const char*& line, size_t& length) {
        if (at >= text.size()) return false;
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line = text.data() + at, length = end - at;
        at = end + 1;
        return true;
    };
    const char* line = nullptr;
    size_t length = 0;
    if (!nextLine(line, length) ||
        std::string(line, length) != header + digestText(roomDigest(start, roomNumber))) {
        error = "not the hint book of this room";
        return nullptr;
    }
    BookRoom room = bookRoom(start, roomNumber);
    if (!sizeFitsCount(text, room.area.size(), error)) return nullptr;
    auto fits = std::make_shared<RoomFits>(room.area);
    RoomCovering covering;
    int number = 2;
    bool ended = false;
    for (; !ended && nextLine(line, length); ++number) {
        if (length > 4 && std::string(line, 4) == "end ") {
            ended = std::string(line, length) == "end " + std::to_string(fits->size());
            if (!ended) break;
            continue;
        }
        if (!readCovering(line, length, room, covering)) {
            error = "line " + std::to_string(number) + " is not a covering of the room";
            return nullptr;
        }
        fits->add(covering);
    }
    // The count at its end tells a whole book from one cut short, which would miss coverings.
    if (!ended || at < text.size()) {
        error = "line " + std::to_string(number) + ": the book does not end as written";
        return nullptr;
    }
    return fits;
}

std::string hintBookPath(int roomNumber) {
    return "./levels/hints" + std::to_string(roomNumber) + ".txt";
}

std::shared_ptr<const RoomFits> readHintBookFile(const std::string& path, int roomNumber,
                                                 const BoardCells& start, std::string& error) {
    size_t most = bookBytes(mostBookCoverings, roomShapes(start, roomNumber).area.size());
    std::string text;
    switch (readBoundedFile(path.c_str(), most, text)) {
    case BoundedRead::Read:
        return parseHintBook(text, start, roomNumber, error);
    case BoundedRead::NotRegular:
        error = "missing, or not a regular file";
        break;
    case BoundedRead::Unreadable:
        error = "cannot be read";
        break;
    case BoundedRead::TooLarge:
        error = "larger than a book of this room can be (" + std::to_string(most) + " bytes)";
        break;
    }
    return nullptr;
}

std::shared_ptr<const RoomFits> readHintBook(int roomNumber, const BoardCells& start,
                                             std::string& error) {
    return readHintBookFile(hintBookPath(roomNumber), roomNumber, start, error);
}
