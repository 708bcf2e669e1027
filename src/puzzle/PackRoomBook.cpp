// Reading, making and keeping the hint books of pack rooms, in the player's data.
#include "puzzle/PackRoomBook.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/RoomInPlay.h"
#include "desktop/files/SafeSave.h"
#include "platform/RegularFile.h"
#include "puzzle/HintBook.h"

namespace {
// A book of bookCoveringsMost coverings is well under this.
constexpr size_t bookFileMost = size_t(32) << 20;

// What one count needs from its start to its save. The room's number and board are copied, so
// later frames don't depend on the caller's PackRoom.
struct Making {
    std::string path;
    int roomNumber = 0;
    BoardCells start = {};
    std::unique_ptr<RoomFitsCount> count;
};
// Null when no count is under way, which is how a finished, abandoned or stopped making looks to
// the functions below.
std::unique_ptr<Making> making;

void startMaking(const PackRoom& room, const std::string& path) {
    making = std::make_unique<Making>();
    making->path = path;
    making->roomNumber = room.number;
    std::memcpy(making->start, room.board, sizeof(BoardCells));
    making->count = std::make_unique<RoomFitsCount>(room.board, packAreaRoomNumber);
}
} // namespace

std::shared_ptr<const RoomFits> openPackRoomBook(const PackRoom& room) {
    // Dropped before the read, so that an earlier room's count can't go on when this room's book
    // is found.
    making.reset();
    std::string path = packRoomBookFile(room), text, error;
    int readError = 0;
    bool tooLarge = false;
    ReadOutcome outcome = readFileTextUpTo(path.c_str(), bookFileMost, text, readError, tooLarge);
    // A failed read or an oversized file goes straight to a new making without a message; only
    // text that parseHintBook turns down is reported.
    if (outcome == ReadOutcome::Read && !tooLarge) {
        std::shared_ptr<const RoomFits> book =
            parseHintBook(text, room.board, packAreaRoomNumber, error);
        if (book) return book;
        std::fprintf(stderr, "pentacove: %s: %s; the book is made again\n", path.c_str(),
                     error.c_str());
    }
    startMaking(room, path);
    return nullptr;
}

std::shared_ptr<const RoomFits> stepPackRoomBook() {
    if (!making) return nullptr;
    bool done = making->count->step(bookNodesPerFrame);
    // Tested before `done`, so a count that ends past the bound in this very step is dropped too;
    // exactly bookCoveringsMost coverings are still kept.
    if (making->count->counted() > bookCoveringsMost) {
        std::fprintf(stderr,
                     "pentacove: room %d has more than %zu coverings, too many for a hint book; "
                     "hints are searched\n",
                     making->roomNumber, bookCoveringsMost);
        making.reset();
        return nullptr;
    }
    if (!done) return nullptr;
    std::shared_ptr<RoomFits> fits = making->count->fits();
    // The path and the starting board belong to `making`, so the save must come before the reset.
    savePlayerFile(making->path, hintBookBytes(*fits, making->start, packAreaRoomNumber));
    making.reset();
    return fits;
}

bool packRoomBookMaking() {
    return making != nullptr;
}

void stopPackRoomBook() {
    // The partial count goes with it, so a later making starts from nothing.
    making.reset();
}
