// Choosing a room's shapes and area by its difficulty, and keeping the candidate whose grade
// comes nearest.
#include "puzzle/maker/RoomMaker.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/maker/AreaShapes.h"
#include "puzzle/maker/RoomGrade.h"
#include "puzzle/solver/PieceSets.h"

namespace {

constexpr int candidateTries = 16;
constexpr int squareBlockId = 13;

const char* numberWord(size_t n) {
    static const char* const words[] = {"no",   "one",    "two",    "three",   "four",
                                        "five", "six",    "seven",  "eight",   "nine",
                                        "ten",  "eleven", "twelve", "thirteen"};
    return n < sizeof words / sizeof words[0] ? words[n] : "many";
}

struct ShapeSet {
    std::vector<MadeShape> shapes;
    std::string words;
};

// `count` shapes drawn from `set` (repeats allowed), ids 1.. in the order drawn.
ShapeSet drawnShapes(const std::vector<NamedShape>& set, int count, const char* kind,
                     Pcg32& random) {
    ShapeSet drawn;
    for (int i = 0; i < count; ++i)
        drawn.shapes.push_back(MadeShape{i + 1, set[random.below(uint32_t(set.size()))].shape});
    drawn.words = std::string(numberWord(size_t(count))) + " " + kind + " shapes";
    return drawn;
}

// `count` different five-block shapes, each with its own colour (F 1 .. Z 12).
ShapeSet fiveBlockShapes(int count, bool withSquare, Pcg32& random) {
    std::vector<int> letters;
    for (int i = 0; i < 12; ++i)
        letters.push_back(i);
    random.shuffle(letters);
    letters.resize(size_t(count));
    std::sort(letters.begin(), letters.end());
    ShapeSet set;
    for (int letter : letters)
        set.shapes.push_back(MadeShape{letter + 1, pentominoes()[size_t(letter)].shape});
    set.words = count == 12 ? "the twelve five-block shapes"
                            : std::string(numberWord(size_t(count))) + " five-block shapes";
    if (withSquare) {
        set.shapes.push_back(MadeShape{squareBlockId, squareBlock()});
        set.words += " and the square block";
    }
    return set;
}

// The harder the room, the more and the bigger its shapes.
ShapeSet shapeSetFor(int difficulty, Pcg32& random) {
    bool second = random.below(2) == 1;
    switch (difficulty) {
    case 1:
        return second ? drawnShapes(tetrominoes(), random.between(3, 4), "four-block", random)
                      : drawnShapes(trominoes(), random.between(3, 6), "three-block", random);
    case 2:
        return second ? drawnShapes(tetrominoes(), random.between(5, 8), "four-block", random)
                      : fiveBlockShapes(random.between(4, 5), false, random);
    case 3:
        return second ? drawnShapes(tetrominoes(), random.between(10, 13), "four-block", random)
                      : fiveBlockShapes(random.between(7, 9), false, random);
    case 4:
        return fiveBlockShapes(random.between(10, 12), false, random);
    default:
        return fiveBlockShapes(12, random.below(3) == 0, random);
    }
}

struct AreaChoice {
    Shape area;
    std::string words;
    bool covered = false; // grown from the shapes, so it has a covering already
};

// Easy rooms are mostly rectangles, hard ones mostly odd areas with notches and holes, the
// hardest never a rectangle.
AreaChoice areaFor(const std::vector<MadeShape>& shapes, int difficulty, Pcg32& random) {
    int cells = 0;
    std::vector<Shape> pieces;
    for (const MadeShape& shape : shapes) {
        cells += int(shape.cells.size());
        pieces.push_back(shape.cells);
    }
    if (int(random.below(4)) < (difficulty <= 2 ? 3 : 5 - difficulty)) {
        Shape box = rectangleArea(cells, difficulty <= 2 ? 1 : difficulty == 3 ? 2 : 3, random);
        if (!box.empty()) {
            Cell corner = box.back();
            return {box, "a " + std::to_string(corner.x + 1) + "x" + std::to_string(corner.y + 1) +
                             " rectangle"};
        }
    }
    bool withHole = random.below(4) < (difficulty >= 3 ? 2u : 1u);
    int slack = random.between(0, difficulty + 1);
    Shape grown = grownArea(pieces, slack, withHole, random);
    return {grown,
            std::string("an odd area of ") + std::to_string(cells) + " cells" +
                (withHole ? " round a hole" : ""),
            true};
}

// One room of the shapes, or false when the area had no covering the search found or the
// room did not fit the grid.
bool makeCandidate(const ShapeSet& set, int difficulty, Pcg32& random, MadeRoom& room) {
    AreaChoice choice = areaFor(set.shapes, difficulty, random);
    if (choice.area.empty()) return false;
    std::vector<Shape> pieces;
    for (const MadeShape& shape : set.shapes)
        pieces.push_back(shape.cells);
    if (!choice.covered && !firstReadingCovers(choice.area, pieces)) return false;
    LaidRoom laid = layOutRoom(choice.area, set.shapes, random);
    if (laid.rows.empty()) return false;
    RoomEffort effort = measureEffort(choice.area, pieces);
    room.note = choice.words + " with " + set.words;
    room.rows = laid.rows;
    room.area = laid.area;
    room.shapes = set.shapes;
    for (size_t i = 0; i < set.shapes.size(); ++i)
        room.shapes[i].cells = laid.shapes[i];
    room.effort = effort;
    room.grade = gradeOfEffort(effort.bits256);
    return true;
}

// Nearer the difficulty asked for; between two as near, the harder for a hard room.
bool better(const MadeRoom& a, const MadeRoom& b, int difficulty) {
    int distanceA = std::abs(a.grade - difficulty), distanceB = std::abs(b.grade - difficulty);
    if (distanceA != distanceB) return distanceA < distanceB;
    return difficulty >= 3 ? a.effort.bits256 > b.effort.bits256
                           : a.effort.bits256 < b.effort.bits256;
}

// Up to three candidates (two of many shapes, each graded in tens of milliseconds), fewer
// when one has the grade asked for.
MadeRoom makeFrom(const ShapeSet& set, int difficulty, Pcg32& random) {
    int candidatesKept = set.shapes.size() > 8 && difficulty < hardestGrade ? 2 : 3;
    MadeRoom best;
    int made = 0;
    for (int attempt = 0; attempt < candidateTries && made < candidatesKept; ++attempt) {
        if (made > 0 && best.grade == difficulty) break;
        MadeRoom candidate;
        if (!makeCandidate(set, difficulty, random, candidate)) continue;
        if (made == 0 || better(candidate, best, difficulty)) best = candidate;
        ++made;
    }
    return best;
}

uint64_t streamOf(int difficulty, int index) {
    return uint64_t(difficulty) << 32 | uint32_t(index);
}

} // namespace

MadeRoom makeRoom(uint64_t seed, int difficulty, int index) {
    Pcg32 random(seed, streamOf(difficulty, index));
    for (int attempt = 0; attempt < candidateTries; ++attempt) {
        MadeRoom room = makeFrom(shapeSetFor(difficulty, random), difficulty, random);
        if (!room.rows.empty()) return room;
    }
    return MadeRoom{};
}

MadeRoom makeRoomOf(const std::vector<MadeShape>& shapes, uint64_t seed, int difficulty,
                    int index) {
    Pcg32 random(seed, streamOf(difficulty, index));
    ShapeSet set{shapes, std::string(numberWord(shapes.size())) + " shapes"};
    return makeFrom(set, difficulty, random);
}

std::vector<MadeRoom> makeRooms(uint64_t seed, int difficulty, int count) {
    std::vector<MadeRoom> rooms;
    for (int index = 0; index < count; ++index)
        rooms.push_back(makeRoom(seed, difficulty, index));
    return rooms;
}
