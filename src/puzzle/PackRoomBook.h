// A pack room's hint book: read from the player's files as the room is entered, or else made
// in a share of each frame while the room is played (the hints search meanwhile) and kept.
#pragma once
#include <memory>

#include "puzzle/Board.h"
#include "puzzle/RoomFits.h"
#include "puzzle/RoomPack.h"

// The room's book when the player's files hold it; otherwise null, and the making starts.
std::shared_ptr<const RoomFits> openPackRoomBook(const PackRoom& room);

// Runs the making's share of this frame; the book once it is made (and saved), null before and
// after. The count a book would hold past its bound is given up, with one line on stderr.
std::shared_ptr<const RoomFits> stepPackRoomBook();

// Whether a book is being made.
bool packRoomBookMaking();

// Ends the making (the room is left): nothing is kept.
void stopPackRoomBook();

// Search nodes the making runs a frame in which no hint is searched.
constexpr uint64_t bookNodesPerFrame = 1100;
// The coverings a made book holds at most, as many as a book's tables can (room 36, the fullest
// room, has 16,146 classes).
constexpr size_t bookCoveringsMost = mostRoomCoverings;
