// The hint book's bytes: written by the content build, checked as read and then used in place.
#include "puzzle/HintBook.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/RegularFile.h"
#include "puzzle/solver/RegionSymmetry.h"

namespace {

// The book's first line; the digest follows it, eight bytes, then the tables.
const char header[] = "pentacove hint book 4\n";
// sizeof counts the terminating zero, which the file does not hold: the line takes 22 bytes, so
// the tables start at byte 30.
constexpr size_t headerBytes = sizeof header - 1;
constexpr size_t tablesAt = headerBytes + 8;

// Goes from the last stored byte down, so the first ends up lowest, undoing the loop in
// hintBookBytes. The uint8_t cast keeps a negative char from setting the higher bits. The caller
// must already know that tablesAt bytes are there.
uint64_t digestAt(const FileBytes& bytes) {
    uint64_t digest = 0;
    for (int i = 7; i >= 0; --i)
        digest = (digest << 8) | uint8_t(bytes.data[headerBytes + i]);
    return digest;
}

std::shared_ptr<const RoomFits> parseBook(FileBytes bytes, const BoardCells& start, int roomNumber,
                                          const RoomShapes& room, std::string& error) {
    Shape area = room.area;
    // The digest depends on the order of the cells, so the area is sorted here just as roomDigest
    // sorts it for the writer.
    std::sort(area.begin(), area.end());
    std::vector<std::vector<int>> symmetries = regionSymmetries(area);
    // The size is tested first: the two tests after it read the first 30 bytes and would run past
    // the end of a shorter file.
    if (bytes.size < tablesAt || std::memcmp(bytes.data.get(), header, headerBytes) != 0 ||
        digestAt(bytes) != hintBookDigest(start, roomNumber, area, symmetries)) {
        error = "not the hint book of this room";
        return nullptr;
    }
    // The bytes are handed over here, so nothing below may read them; on failure `error` is left
    // as the reader set it.
    std::optional<RoomFits> fits =
        RoomFits::read(room, symmetries, std::move(bytes), tablesAt, error);
    if (!fits) return nullptr;
    return std::make_shared<const RoomFits>(std::move(*fits));
}

} // namespace

// Each value is xored in and the sum multiplied, wrapping at 64 bits, so the order of values
// counts. Changing what is mixed, or its order, makes every book already built fail the check in
// parseBook.
uint64_t hintBookDigest(const BoardCells& start, int roomNumber, const Shape& sortedArea,
                        const std::vector<std::vector<int>>& symmetries) {
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&](int64_t value) { digest = (digest ^ uint64_t(value)) * 1099511628211ull; };
    // Only the board layer counts. A border cell of -1 goes in as 4294967295.
    for (int x = 0; x < boardColumns; ++x)
        for (int y = 0; y < boardRows; ++y)
            mix(uint32_t(start[boardLayer][x][y]));
    mix(roomNumber);
    // One number per cell, as y stays below 16: cell (3, 5) gives 53.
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

std::string hintBookBytes(const RoomFits& fits, const BoardCells& start, int roomNumber) {
    std::string bytes = header;
    uint64_t digest = roomDigest(start, roomNumber);
    for (int i = 0; i < 8; ++i, digest >>= 8)
        bytes += char(digest & 255);
    return bytes + fits.tables();
}

std::shared_ptr<const RoomFits> parseHintBook(const std::string& bytes, const BoardCells& start,
                                              int roomNumber, std::string& error) {
    // parseBook takes ownership of its bytes, so the caller's string is copied; the extra byte is
    // not counted in the size.
    FileBytes copy{std::unique_ptr<char[]>(new char[bytes.size() + 1]), bytes.size()};
    std::copy(bytes.begin(), bytes.end(), copy.data.get());
    return parseBook(std::move(copy), start, roomNumber, roomShapes(start, roomNumber), error);
}

std::string hintBookPath(int roomNumber) {
    return "./levels/hints" + std::to_string(roomNumber) + ".bin";
}

std::shared_ptr<const RoomFits> readHintBookFile(const std::string& path, int roomNumber,
                                                 const BoardCells& start, std::string& error) {
    RoomShapes room = roomShapes(start, roomNumber);
    // The limit comes from the room alone, before the file is opened, and includes the 30 bytes
    // ahead of the tables.
    size_t most = tablesAt + RoomFits::mostTableBytes(room);
    FileBytes bytes;
    switch (readBoundedFile(path.c_str(), most, bytes)) {
    case BoundedRead::Read:
        return parseBook(std::move(bytes), start, roomNumber, room, error);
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
