// The lines and the exit status of `--check-rooms`.
#include "puzzle/RoomPackCheck.h"

#include "puzzle/RoomDifficulty.h"

namespace {
// Called for playable rooms only. A count that stopped at its budget is a lower bound, shown as
// ">= 1200" rather than "1200".
std::string okLine(const PackRoom& room) {
    std::string count = (room.countComplete ? "" : ">= ") + std::to_string(room.coverings);
    return "room " + std::to_string(room.number) + " ok: " + count + " coverings, difficulty " +
           packRoomDifficultyText(room);
}
} // namespace

int packStatus(const RoomPack& pack) {
    // The zero test must come first: an empty pack has 0 playable of 0 rooms and would otherwise
    // pass as all playable.
    if (!pack.isPack() || pack.playableRooms() == 0) return packUnplayable;
    return pack.playableRooms() == int(pack.rooms.size()) ? packAllPlayable : packSomeRefused;
}

PackCheckReport checkRoomsReport(const RoomPack& pack) {
    PackCheckReport report;
    report.status = packStatus(pack);
    // Here refusals() supplies the line, with the file name in it; room lines below go without.
    if (!pack.isPack() || pack.rooms.empty()) {
        report.lines = pack.refusals();
        return report;
    }
    for (const PackRoom& room : pack.rooms)
        report.lines.push_back(room.playable ? okLine(room) : room.refusal);
    return report;
}
