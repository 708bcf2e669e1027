// The room in play, and where a pack room keeps its best times and hint book.
#include "app/RoomInPlay.h"

#include "app/GameContext.h"
#include "desktop/files/PlayerFiles.h"

namespace {
// One folder of the player's data for every pack room, a file per room and kind.
std::string packRoomFile(const PackRoom& room, const char* kind) {
    std::string name = "packrooms/" + packRoomKey(room) + kind;
    return playerDataFile(name.c_str());
}
} // namespace

bool packInPlay() {
    return gameContext.roomPack != nullptr;
}

const PackRoom* packRoomInPlay() {
    if (!packInPlay()) return nullptr;
    for (const PackRoom& room : gameContext.roomPack->rooms)
        if (room.number == gameContext.roomNumber && room.playable) return &room;
    return nullptr;
}

int areaRoomNumber() {
    return packInPlay() ? packAreaRoomNumber : gameContext.roomNumber;
}

std::string roomTimesFile() {
    const PackRoom* room = packRoomInPlay();
    return room ? packRoomTimesFile(*room) : playerDataFile("besttimes.txt");
}

std::string packRoomTimesFile(const PackRoom& room) {
    return packRoomFile(room, ".times");
}

int roomTimesRoom() {
    return packInPlay() ? 1 : gameContext.roomNumber;
}

std::string packRoomBookFile(const PackRoom& room) {
    return packRoomFile(room, ".hints");
}

std::vector<const PackRoom*> packLabels() {
    std::vector<const PackRoom*> labels;
    if (!packInPlay()) return labels;
    for (const PackRoom& room : gameContext.roomPack->rooms)
        if (room.playable) labels.push_back(&room);
    return labels;
}
