// `--check-rooms`: a pack's proof as lines for the player, and the exit status it earns.
#pragma once
#include <string>
#include <vector>

#include "puzzle/RoomPack.h"

// Exit statuses: every room playable, some refused, none playable or not a pack at all.
constexpr int packAllPlayable = 0, packSomeRefused = 1, packUnplayable = 2;

struct PackCheckReport {
    std::vector<std::string> lines; // for standard output
    int status = packAllPlayable;
};

// "room N ok: C coverings, difficulty D" for each playable room (C from a count: the pack is
// parsed with countCoverings), the refusal for each other, and the file's own reason when it
// is no pack.
PackCheckReport checkRoomsReport(const RoomPack& pack);

// The exit status of a pack as loaded.
int packStatus(const RoomPack& pack);
