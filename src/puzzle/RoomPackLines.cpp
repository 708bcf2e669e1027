// Line checks of a room pack: what a map line may hold and how a fault is told.
#include "puzzle/RoomPackLines.h"

#include <cstdio>
#include <cstring>

namespace packLines {

namespace {
// The closing NUL is part of what strchr searches, which is why checkRowCells tests for a zero
// byte separately.
constexpr char mapChars[] = "#:.123456789ABCD";

// The length of the UTF-8 sequence that starts at bytes[i], 0 when it is not one.
size_t sequenceLength(const std::string& bytes, size_t i) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative. Leads 0x80
    // to 0xC1 get length 0: they are continuation bytes, or could only start an overlong form.
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    size_t length = lead < 0x80                   ? 1
                    : lead >= 0xC2 && lead < 0xE0 ? 2
                    : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                  : 0;
    if (length == 0 || i + length > bytes.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
    // The lead alone does not settle these four cases. For example E0 80 80 would spell U+0000 in
    // three bytes, and F4 90 80 80 would be U+110000.
    unsigned char second = static_cast<unsigned char>(length > 1 ? bytes[i + 1] : 0);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second >= 0xA0) return 0; // a surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second >= 0x90) return 0; // beyond U+10FFFF
    return length;
}

// A character of a map line as a refusal shows it: itself, or its code when it cannot be seen.
std::string shownChar(const std::string& row, size_t i, size_t length) {
    unsigned char c = static_cast<unsigned char>(row[i]);
    // A tab is shown as \x09, so that the refusal names something the player can see.
    if (length == 1 && (c < 0x20 || c == 0x7F)) {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        return code;
    }
    return row.substr(i, length);
}
} // namespace

bool startsWith(const std::string& text, const char* prefix) {
    // compare clips the count to the text's length, so a text shorter than the prefix is simply
    // unequal.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

std::string trimmed(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    // Without this return, substr would be given npos as its start and throw.
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::string shortened(const std::string& text) {
    std::string cut;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) {
        size_t length = sequenceLength(text, i);
        // A byte that starts no valid sequence is taken alone, so the loop still moves forward.
        if (length == 0) length = 1;
        // Tested before the next character is added: a text of exactly 24 stays whole, and one of
        // 25 becomes 24 and "...".
        if (characters == 24) return cut + "...";
        cut += shownChar(text, i, length);
        i += length;
    }
    return cut;
}

int utf8Length(const std::string& text) {
    int count = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx): C3 A9 is one character.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

size_t firstNonUtf8(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t length = sequenceLength(bytes, i);
        // Stepping by whole sequences makes this the start of the faulty sequence, even when the
        // wrong byte lies further in.
        if (length == 0) return i;
        i += length;
    }
    return std::string::npos;
}

std::string notUtf8Reason(const std::string& bytes, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset;) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
            ++i;
        } else {
            ++column;
            size_t length = sequenceLength(bytes, i);
            i += length ? length : 1;
        }
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column) +
           ": not UTF-8 text";
}

// The room's number and note must be set before this call, as the refusal is built from them. The
// reason set here is also what makes parseRoomPack skip the proof.
void refuseRoom(PackRoom& room, int line, int column, const std::string& reason) {
    room.playable = false;
    room.reason = reason;
    room.line = line;
    room.column = column;
    room.refusal = "room " + std::to_string(room.number);
    if (!room.note.empty()) room.refusal += " (" + shortened(room.note) + ")";
    if (line > 0) room.refusal += " line " + std::to_string(line);
    if (column > 0) room.refusal += " column " + std::to_string(column);
    room.refusal += ": " + reason;
}

bool checkRowCells(PackRoom& room, const std::vector<int>& lineNumbers) {
    for (size_t y = 0; y < room.rows.size(); ++y) {
        const std::string& row = room.rows[y];
        // Counts characters, not bytes, from 0; hence the + 1 when a fault is told.
        int column = 0;
        for (size_t i = 0; i < row.size(); ++column) {
            size_t length = sequenceLength(row, i);
            if (length == 0) length = 1;
            if (length > 1 || std::strchr(mapChars, row[i]) == nullptr || row[i] == 0) {
                refuseRoom(room, lineNumbers[y], column + 1,
                           "'" + shownChar(row, i, length) + "' is not a cell");
                return false;
            }
            i += length;
        }
        // Reached only when each character was a cell, so a wrong character is reported ahead of a
        // wrong length.
        if (column != boardColumns) {
            refuseRoom(room, lineNumbers[y], 0,
                       "the line has " + std::to_string(column) + " characters, not " +
                           std::to_string(boardColumns));
            return false;
        }
    }
    return true;
}

std::string errorText(int error) {
    return std::strerror(error);
}

} // namespace packLines
