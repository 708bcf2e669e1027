// The room in play: one of the 36, or a room of the pack played with --rooms; what differs
// between the two is asked here, so the screens stay as they are for the 36.
#pragma once
#include <string>

#include "puzzle/RoomPack.h"

// Opens a room pack from the title, as the page's file picker and its shipped packs do: the
// pack's room select opens, and its way back leads to the title (not out of the game). The
// pack is read the safe way and proven; its refusals go to standard error. The number of rooms
// to play: 0 when none (nothing changes) or when the title is not showing.
int openPackOnTitle(const std::string& path);

// True while a pack opened from the title is played.
bool packOpenedOnTitle();

// Back to the 36 rooms.
void closePack();

// True while a room pack is played.
bool packInPlay();

// The pack room whose number is gameContext.roomNumber; null for the 36 rooms or a number the
// pack does not hold.
const PackRoom* packRoomInPlay();

// The room number the area rules are asked with: a pack room has no fixed area.
int areaRoomNumber();

// Where the room's best times are kept and under which room number: besttimes.txt and the
// room's own for the 36; for a pack room, a file named by the room's content, as room 1.
std::string roomTimesFile();
int roomTimesRoom();

// The player's file for a pack room's best times (as room 1), named by the room's content.
std::string packRoomTimesFile(const PackRoom& room);

// The player's file for a pack room's hint book, named by the room's content.
std::string packRoomBookFile(const PackRoom& room);

// The pack's playable rooms in order: the labels of its room select.
std::vector<const PackRoom*> packLabels();
