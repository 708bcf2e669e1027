// The line-level checks of a room pack: text helpers, UTF-8, map characters, refusal wording.
#pragma once
#include <string>
#include <vector>

#include "puzzle/RoomPack.h"

namespace packLines {

bool startsWith(const std::string& text, const char* prefix);
bool isBlank(const std::string& text);
std::string trimmed(const std::string& text);
// A line cut to 24 characters for a refusal, so a stray long line does not flood the terminal.
std::string shortened(const std::string& text);

// Characters (code points) of valid UTF-8 text.
int utf8Length(const std::string& text);
// The offset of the first byte that does not belong to valid UTF-8, or npos.
size_t firstNonUtf8(const std::string& bytes);
// "line 4 column 7: not UTF-8 text" for the byte at `offset`.
std::string notUtf8Reason(const std::string& bytes, size_t offset);

// Marks the room unplayable: its reason, where (0: no line, or no column), and the refusal line
// "room 3 (The long hall) line 40 column 7: reason".
void refuseRoom(PackRoom& room, int line, int column, const std::string& reason);

// Every map line is 20 characters of the map's cells; refuses the room at the first fault.
bool checkRowCells(PackRoom& room, const std::vector<int>& lineNumbers);

std::string errorText(int error);

} // namespace packLines
