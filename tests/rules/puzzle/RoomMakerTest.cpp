// The room maker: its random numbers and arithmetic are the same everywhere, its rooms are
// proven and laid out as the game wants them, and a seed's pack is the same bytes every time.
#include "puzzle/maker/RoomMaker.h"

#include <gtest/gtest.h>

#include "puzzle/SolvedTest.h"
#include "puzzle/maker/MadePack.h"
#include "puzzle/maker/RoomGrade.h"
#include "puzzle/solver/PieceSets.h"

namespace {

// FNV-1a, 64 bits: a digest of a pack that a test can pin.
uint64_t digestOf(const std::string& text) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

TEST(RoomRandom, GivesThePublishedPcg32Outputs) {
    // The first outputs of PCG32 seeded with 42 on stream 54, as its reference code prints.
    Pcg32 random(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected)
        EXPECT_EQ(random.next(), value);
}

TEST(RoomRandom, BoundedDrawsStayInTheirRange) {
    Pcg32 random(7, 1);
    for (uint32_t bound : {1u, 2u, 3u, 7u, 1000u, 0x80000001u})
        for (int draw = 0; draw < 200; ++draw)
            EXPECT_LT(random.below(bound), bound);
    for (int draw = 0; draw < 200; ++draw) {
        int value = random.between(-2, 2);
        EXPECT_GE(value, -2);
        EXPECT_LE(value, 2);
    }
}

TEST(RoomEffort, LogarithmIsIntegerAndExact) {
    struct Case {
        uint64_t n;
        int log;
    };
    const Case cases[] = {{1, 0},       {2, 256},      {3, 405},           {5, 594},
                          {1000, 2551}, {16384, 3584}, {1ULL << 40, 10240}};
    for (const Case& c : cases)
        EXPECT_EQ(log2Times256(c.n), c.log) << c.n;
}

struct EffortCase {
    const char* name;
    Shape area;
    std::vector<Shape> shapes;
};

Shape notched(Shape area, Cell cut) {
    area.erase(std::find(area.begin(), area.end(), cut));
    return area;
}

std::vector<EffortCase> effortCases() {
    std::vector<Shape> twelve = shapesOf(pentominoes());
    std::vector<Shape> fiveFour = shapesOf(tetrominoes());
    fiveFour.pop_back();
    fiveFour.push_back(tetrominoes()[0].shape);
    return {
        {"6x10 with the twelve", rectangleRegion(6, 10), twelve},
        {"4x4 with four bars",
         rectangleRegion(4, 4),
         {shapeFromPicture("####"), shapeFromPicture("####"), shapeFromPicture("####"),
          shapeFromPicture("####")}},
        {"notched 3x5 with L shapes",
         notched(rectangleRegion(4, 4), Cell{3, 0}),
         {shapeFromPicture("#.\n##"), shapeFromPicture("#.\n##"), shapeFromPicture("#.\n##"),
          shapeFromPicture("#.\n##"), shapeFromPicture("###")}},
    };
}

// A room turned or mirrored takes the same trial: the measure reads it every way.
TEST(RoomEffort, IsTheSameForEveryTurnAndMirror) {
    for (const EffortCase& c : effortCases()) {
        RoomEffort base = measureEffort(c.area, c.shapes);
        EXPECT_TRUE(base.coverable) << c.name;
        for (int symmetry = 1; symmetry < 8; ++symmetry) {
            Shape turned;
            for (const Cell& cell : c.area)
                turned.push_back(transformCell(cell, symmetry));
            EXPECT_EQ(measureEffort(turned, c.shapes).bits256, base.bits256)
                << c.name << " symmetry " << symmetry;
        }
    }
}

TEST(RoomEffort, FindsNoCoveringWhereThereIsNone) {
    // Two bars of three cannot fill a 2x3 box with a corner cut off and one more cell.
    Shape area = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}};
    RoomEffort effort = measureEffort(area, {shapeFromPicture("###"), shapeFromPicture("###")});
    EXPECT_FALSE(effort.coverable);
    EXPECT_TRUE(effort.complete);
}

TEST(RoomGrade, BandsMeetAtTheirFloors) {
    for (int grade = easiestGrade; grade <= hardestGrade; ++grade) {
        EXPECT_EQ(gradeOfEffort(gradeFloor(grade)), grade);
        if (grade > easiestGrade) {
            EXPECT_EQ(gradeOfEffort(gradeFloor(grade) - 1), grade - 1);
        }
    }
    EXPECT_EQ(gradeOfEffort(15 * 256), hardestGrade);
}

// Every shape lies outside the area, on the grid, with a free cell all round it.
void expectLaidOut(const MadeRoom& room, const std::string& name) {
    ASSERT_EQ(room.rows.size(), size_t(boardRows)) << name;
    for (const MadeShape& shape : room.shapes) {
        char own = "123456789ABCD"[shape.id - 1];
        for (const Cell& cell : shape.cells) {
            ASSERT_TRUE(isInsideGrid(cell.x, cell.y)) << name;
            EXPECT_EQ(room.rows[cell.y][cell.x], own) << name;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int x = cell.x + dx, y = cell.y + dy;
                    if (!isInsideGrid(x, y)) continue;
                    char near = room.rows[y][x];
                    EXPECT_TRUE(near == '.' || near == own)
                        << name << ": shape " << shape.id << " touches '" << near << "' at " << x
                        << ", " << y;
                }
        }
    }
}

TEST(RoomMaker, RoomsOfEveryDifficultyAreProvenAndLaidOutside) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty)
        for (int index = 0; index < 4; ++index) {
            MadeRoom room = makeRoom(99, difficulty, index);
            std::string name = "difficulty " + std::to_string(difficulty) + " room " +
                               std::to_string(index) + " (" + room.note + ")";
            expectLaidOut(room, name);
            PackRoom proven = provenRoom(room, index + 1);
            EXPECT_TRUE(proven.playable) << name << ": " << proven.reason;
            EXPECT_EQ(boardGrade(proven.board, packAreaRoomNumber), room.grade) << name;
        }
}

// The bytes of a seed's pack, pinned: any machine, word size or build that makes another room
// fails here (the 32-bit ARM run of the suite too).
TEST(RoomMaker, ASeedsPackIsTheSameBytesEverywhere) {
    MadePack first = makeRoomPack(12345, 3, 6);
    MadePack again = makeRoomPack(12345, 3, 6);
    EXPECT_TRUE(first.faults.empty());
    EXPECT_EQ(first.text, again.text);
    EXPECT_EQ(digestOf(first.text), 245464103388825408ULL) << first.text;
}

TEST(RoomMaker, APacksFirstRoomsDoNotDependOnItsLength) {
    MadePack two = makeRoomPack(5, 2, 2);
    MadePack four = makeRoomPack(5, 2, 4);
    EXPECT_EQ(four.text.compare(0, two.text.size(), two.text), 0);
    EXPECT_NE(makeRoomPack(6, 2, 2).text, two.text);
}

} // namespace
