// Room packs: a good pack reads into the boards the level builder makes, a bad room is refused
// with its place and reason while the others play, and a file that is no pack is refused whole.
#include "puzzle/RoomPack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "puzzle/LevelFile.h"
#include "support/ShippedMaps.h"

namespace {

// Three shapes of three blocks around a 3x3 box: an L, an L and a bar. The note is line 4, map
// row y is line 5 + y.
const std::vector<std::string> goodRoom = {
    "....................", "....................", ".........2..........", "........22..........",
    "....................", ".......#####........", ".....1.#:::#.3......", "....11.#:::#.3......",
    ".......#:::#.3......", ".......#####........", "....................", "....................",
    "....................", "....................", "....................", "...................."};

const char* header = "pentacove rooms 1\ntitle: Test pack\nauthor: Tester\n";

// Gives the note line and then every row with its own line end, 17 lines for a full room. The rows
// go in as they are, whatever their number or length, so that faulty rooms can be written too.
std::string roomText(const std::vector<std::string>& rows, const char* note = "a small box") {
    std::string text = std::string("; ") + note + "\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

std::vector<std::string> edited(std::vector<std::pair<int, const char*>> rows) {
    std::vector<std::string> room = goodRoom;
    for (const auto& [y, text] : rows)
        room[y] = text;
    return room;
}

TEST(RoomPackTest, GoodPackReadsTitleAuthorsAndRooms) {
    RoomPack pack = parseRoomPack(std::string(header) + "author: Another\n" + roomText(goodRoom) +
                                      "\n\n" + roomText(goodRoom, "  the same again  "),
                                  "t.txt", PackProofOptions{true});
    ASSERT_TRUE(pack.isPack()) << pack.notAPack;
    EXPECT_EQ(pack.title, "Test pack");
    EXPECT_EQ(pack.authors, (std::vector<std::string>{"Tester", "Another"}));
    ASSERT_EQ(pack.rooms.size(), 2u);
    EXPECT_EQ(pack.playableRooms(), 2);
    EXPECT_TRUE(pack.refusals().empty());
    EXPECT_EQ(pack.rooms[1].note, "the same again");
    EXPECT_EQ(pack.rooms[1].noteLine, 24);
    EXPECT_TRUE(pack.rooms[0].countComplete);
    // The bar can lie on any of four sides and the Ls fill the 2x3 rest in two ways, which makes 8
    // fillings. All 8 are turns or mirrors of one, so a count of 1 takes them as the same, and a
    // swap of the two equal Ls as well.
    EXPECT_EQ(pack.rooms[0].coverings, 1u); // the bar on a side, the Ls in the rest
    // The rooms differ in their note and their place in the pack, so equal keys show that neither
    // enters the key.
    EXPECT_EQ(packRoomKey(pack.rooms[0]), packRoomKey(pack.rooms[1]));
}

// A carriage return left on a map line would make it 21 characters long, and the room would be
// refused as the long line below is.
TEST(RoomPackTest, WindowsLineEndsReadTheSame) {
    std::string text = std::string(header) + roomText(goodRoom);
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(parseRoomPack(crlf, "t.txt").playableRooms(), 1);
}

// One edit of the good room and the full text of the refusal it must give. The fault text also
// becomes the test's name.
struct BadRoomCase {
    const char* fault;
    std::vector<std::string> rows;
    const char* refusal;
};

class BadRoomTest : public testing::TestWithParam<BadRoomCase> {};

// Each bad room sits between two good ones, which still play.
TEST_P(BadRoomTest, IsRefusedWithPlaceAndReasonWhileTheOthersPlay) {
    std::string text =
        std::string(header) + roomText(GetParam().rows) + roomText(goodRoom) + roomText(goodRoom);
    RoomPack pack = parseRoomPack(text, "t.txt");
    ASSERT_TRUE(pack.isPack()) << pack.notAPack;
    // The whole list is compared, so a room gives exactly one refusal even with several faults.
    // The shape laid in the area is also in two pieces, yet only its start inside the frame is
    // reported.
    EXPECT_EQ(pack.refusals(), std::vector<std::string>{GetParam().refusal});
    EXPECT_EQ(pack.playableRooms(), 2);
    // A refused room keeps its place in the list, so the good rooms after it are still numbers 2
    // and 3.
    EXPECT_FALSE(pack.rooms[0].playable);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadRoomTest,
    testing::Values(
        BadRoomCase{"three Ls cannot fill a 3x3 box",
                    edited({{7, "....11.#:::#.33....."}, {8, ".......#:::#........"}}),
                    "t.txt: room 1 (a small box): no way to fill the frame with its shapes"},
        BadRoomCase{"a shape broken in two",
                    edited({{8, ".......#:::#........"}, {11, ".............3......"}}),
                    "t.txt: room 1 (a small box) line 11 column 14: shape 3 is in 2 pieces: one "
                    "shape is one piece"},
        BadRoomCase{"a stray character", edited({{7, "....11.#:Q:#.3......"}}),
                    "t.txt: room 1 (a small box) line 12 column 10: 'Q' is not a cell"},
        BadRoomCase{"a tab", edited({{7, "....11.#:\t:#.3......"}}),
                    "t.txt: room 1 (a small box) line 12 column 10: '\\x09' is not a cell"},
        BadRoomCase{"a letter beyond the thirteen shapes", edited({{0, "E..................."}}),
                    "t.txt: room 1 (a small box) line 5 column 1: 'E' is not a cell"},
        BadRoomCase{"a character beyond ASCII", edited({{0, "\xc3\xa9..................."}}),
                    "t.txt: room 1 (a small box) line 5 column 1: '\xc3\xa9' is not a cell"},
        BadRoomCase{"a short line", edited({{3, "........22........."}}),
                    "t.txt: room 1 (a small box) line 8: the line has 19 characters, not 20"},
        BadRoomCase{"a long line",
                    edited({{3, "........22.........."
                                "."}}),
                    "t.txt: room 1 (a small box) line 8: the line has 21 characters, not 20"},
        BadRoomCase{"a shape one block short of the area", edited({{2, "...................."}}),
                    "t.txt: room 1 (a small box): the area has 9 cells, the shapes 8 blocks"},
        BadRoomCase{"':' where the game counts no area", edited({{6, ".....1.#:::#:3......"}}),
                    "t.txt: room 1 (a small box) line 11 column 13: ':' outside the frame: the "
                    "game does not count this cell"},
        BadRoomCase{"'.' where the game counts area", edited({{7, "....11.#:.:#.3......"}}),
                    "t.txt: room 1 (a small box) line 12 column 10: '.' inside the frame: the "
                    "game wants this cell filled, write ':'"},
        BadRoomCase{"a shape laid in the area",
                    edited({{7, "....11.#:3:#.3......"}, {8, ".......#:::#........"}}),
                    "t.txt: room 1 (a small box) line 12 column 10: shape 3 starts inside the "
                    "frame"},
        BadRoomCase{"no frame at all",
                    edited({{5, "...................."},
                            {6, ".....1..:::..3......"},
                            {7, "....11..:::..3......"},
                            {8, "........:::..3......"},
                            {9, "...................."}}),
                    "t.txt: room 1 (a small box) line 11 column 9: ':' outside the frame: the "
                    "game does not count this cell"},
        BadRoomCase{"a room of fifteen lines",
                    std::vector<std::string>(goodRoom.begin(), goodRoom.end() - 1),
                    "t.txt: room 1 (a small box) line 4: the room has 15 map lines, not 16"}),
    [](const testing::TestParamInfo<BadRoomCase>& info) {
        // Spaces and signs become underscores, since gtest takes only letters, digits and
        // underscores here: "a tab" runs as a_tab. Names must be unique in the suite, so two
        // faults may not differ in signs alone.
        std::string name;
        for (const char* c = info.param.fault; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

struct BadPackCase {
    const char* fault;
    std::string text;
    const char* refusal;
};

class BadPackTest : public testing::TestWithParam<BadPackCase> {};

// Unlike a bad room, a fault here leaves nothing to play, even when a good room follows it in the
// text. The single refusal names the file and mostly a line, but no room.
TEST_P(BadPackTest, IsRefusedWhole) {
    RoomPack pack = parseRoomPack(GetParam().text, "t.txt");
    EXPECT_EQ(pack.playableRooms(), 0);
    EXPECT_EQ(pack.refusals(), std::vector<std::string>{GetParam().refusal});
}

std::string manyRooms(int count) {
    std::string text = header;
    for (int room = 0; room < count; ++room)
        text += roomText(goodRoom);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadPackTest,
    testing::Values(
        BadPackCase{"another format", "pentacove rooms 2\ntitle: x\n" + roomText(goodRoom),
                    "t.txt: line 1: not a room pack: the first line must be 'pentacove rooms 1'"},
        BadPackCase{"an empty file", "",
                    "t.txt: line 1: not a room pack: the first line must be 'pentacove rooms 1'"},
        BadPackCase{"no title", "pentacove rooms 1\nauthor: x\n" + roomText(goodRoom),
                    "t.txt: line 2: the pack has no 'title:' line"},
        BadPackCase{"a title too long",
                    "pentacove rooms 1\ntitle: " + std::string(31, 'x') + "\n" + roomText(goodRoom),
                    "t.txt: line 2: the title has 31 characters, at most 30"},
        BadPackCase{"a stray header line", "pentacove rooms 1\ntitle: x\nrooms: 3\n",
                    "t.txt: line 3: 'rooms: 3' is not a title:, author: or a room's ';' note "
                    "line"},
        BadPackCase{"no room", header, "t.txt: the pack holds no room"},
        BadPackCase{"a byte that is not UTF-8", std::string(header) + "; caf\xe9\n",
                    "t.txt: line 4 column 6: not UTF-8 text"}),
    [](const testing::TestParamInfo<BadPackCase>& info) {
        // The same naming as for the bad rooms: "a byte that is not UTF-8" runs as
        // a_byte_that_is_not_UTF_8.
        std::string name;
        for (const char* c = info.param.fault; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(RoomPackTest, ThirtySeventhRoomIsRefusedAndTheFirst36Play) {
    RoomPack pack = parseRoomPack(manyRooms(40), "t.txt");
    EXPECT_EQ(pack.rooms.size(), 37u); // the rooms past the 37th are not even read
    EXPECT_EQ(pack.playableRooms(), 36);
    EXPECT_EQ(pack.refusals(), std::vector<std::string>{"t.txt: room 37 (a small box) line 616: "
                                                        "a pack holds at most 36 rooms"});
}

// Binary mode keeps the line ends as given on every platform. The stream is a temporary that
// closes at the end of its statement, so the text is on disk before the path is returned.
std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = testing::TempDir() + "pentacove_pack_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(RoomPackTest, FilesAreReadTheSafeWay) {
    std::string good = writeFile("good.txt", std::string(header) + roomText(goodRoom));
    EXPECT_EQ(loadRoomPack(good).playableRooms(), 1);
    // A huge file is refused after the bound, not read to its end.
    std::string huge = writeFile("huge.txt", manyRooms(36) + std::string(packFileMost, ';'));
    // The filler alone is as long as the bound, so the rooms before it push the file over. Those
    // rooms are good, and size is the only reason given.
    EXPECT_EQ(loadRoomPack(huge).refusals(),
              std::vector<std::string>{huge + ": larger than 256 KiB, too large for a room pack"});
    // Opening a FIFO to read normally waits until someone opens it to write, and nobody does here.
    // A loader that opened it plainly would hang the test instead of failing it.
    std::string fifo = testing::TempDir() + "pentacove_pack_fifo";
    // A FIFO left by a run that was cut short would make mkfifo fail because the name is taken.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(loadRoomPack(fifo).refusals(),
              std::vector<std::string>{fifo + ": not a regular file"});
    std::remove(fifo.c_str());
    EXPECT_EQ(loadRoomPack(testing::TempDir()).refusals(),
              std::vector<std::string>{testing::TempDir() + ": not a regular file"});
    // The FIFO was removed above, so its path now serves as the missing file.
    EXPECT_EQ(loadRoomPack(fifo).refusals(), std::vector<std::string>{fifo + ": no such file"});
}

// The pack's frame tiles are the level builder's: every shipped room's map, read as a pack
// room, gives its level file's board; and written back, the same map.
TEST(RoomPackTest, ShippedMapsGiveTheirLevelFilesAndWriteBackTheSame) {
    for (int room = 1; room <= 36; ++room) {
        if (room == 17 || room == 32) continue; // their areas are fixed, not framed
        SCOPED_TRACE("room " + std::to_string(room));
        std::vector<std::string> rows = shippedMapRows(room);
        // Checked before the rows are turned into a board. A failed ASSERT ends the whole test, so
        // the rooms after this one are not compared either.
        ASSERT_EQ(rows.size(), 16u);
        BoardCells fromMap, fromLevel;
        boardFromRows(rows, fromMap);
        std::string level = "levels/level" + std::to_string(room) + ".lev";
        ASSERT_TRUE(readLevelFile(level.c_str(), fromLevel).opened);
        // Compares every layer of the two boards byte for byte, not only the cells that the map's
        // characters show.
        EXPECT_EQ(0, std::memcmp(fromMap, fromLevel, sizeof(BoardCells)));
        // The way back: the board alone must give the note line and the same 16 rows, so shape
        // numbers and frame cells have to survive the trip through the board.
        EXPECT_EQ(formatPackRoom("n", fromMap), roomText(rows, "n"));
    }
}

} // namespace
