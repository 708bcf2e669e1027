// The room in play, and where a pack room keeps its best times and hint book.
#include "app/RoomInPlay.h"

#include <cstdio>
#include <memory>

#include "app/GameContext.h"
#include "desktop/files/PlayerFiles.h"

namespace {
// One folder of the player's data for every pack room, a file per room and kind.
std::string packRoomFile(const PackRoom& room, const char* kind) {
    // For a key of K and a kind of .times this gives packrooms/K.times, so the two kinds of one
    // room differ only in their ending.
    std::string name = "packrooms/" + packRoomKey(room) + kind;
    return playerDataFile(name.c_str());
}
} // namespace

int openPackOnTitle(const std::string& path) {
    if (gameContext.gameState != Title) {
        std::fprintf(stderr, "pentacove: a room pack opens from the title\n");
        return 0;
    }
    // The pack is read into a local pointer, so a pack turned down below leaves gameContext as it
    // was.
    auto pack = std::make_shared<RoomPack>(loadRoomPack(path));
    for (const std::string& refusal : pack->refusals())
        std::fprintf(stderr, "pentacove: %s\n", refusal.c_str());
    // Refusals alone do not stop a pack: with three rooms and one of them unplayable, it still
    // opens and the answer is 2.
    if (pack->playableRooms() == 0) {
        std::fprintf(stderr, "pentacove: %s: no room to play\n", path.c_str());
        return 0;
    }
    gameContext.roomPack = pack;
    gameContext.packCursor = 0;
    gameContext.packOpenedOnTitle = true;
    // Leaving Title also makes a second call return 0 until the title is back.
    gameContext.gameState = StageSelect;
    return pack->playableRooms();
}

bool packOpenedOnTitle() {
    return packInPlay() && gameContext.packOpenedOnTitle;
}

void closePack() {
    gameContext.roomPack.reset();
    gameContext.packOpenedOnTitle = false;
    gameContext.roomNumber = 0;
}

bool packInPlay() {
    return gameContext.roomPack != nullptr;
}

// The pointer leads into the pack gameContext.roomPack holds, so it must not be kept past
// closePack or the opening of another pack.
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

// Unplayable rooms are skipped, so an index here is not a room number: with rooms 1, 2 and 3 and 2
// unplayable, index 1 is room 3.
std::vector<const PackRoom*> packLabels() {
    std::vector<const PackRoom*> labels;
    if (!packInPlay()) return labels;
    for (const PackRoom& room : gameContext.roomPack->rooms)
        if (room.playable) labels.push_back(&room);
    return labels;
}
