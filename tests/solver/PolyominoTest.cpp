// Orientations of the named shapes and the symmetries of regions.
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceSets.h"
#include "RegionSymmetry.h"

namespace {

TEST(Orientations, EachFiveBlockShapeHasItsKnownNumber) {
    // F I L N P T U V W X Y Z: 63 fixed forms in all.
    const int expected[] = {8, 2, 8, 8, 8, 4, 4, 4, 4, 1, 8, 4};
    const std::vector<NamedShape>& set = pentominoes();
    // A set of another size stops the test here, before the loop can read past the twelve entries
    // of expected.
    ASSERT_EQ(set.size(), 12u);
    for (size_t i = 0; i < set.size(); ++i) {
        EXPECT_EQ(set[i].shape.size(), 5u) << set[i].letter;
        EXPECT_EQ(int(shapeOrientations(set[i].shape).size()), expected[i]) << set[i].letter;
    }
}

TEST(Orientations, TheFiveBlockShapesAreAllDifferent) {
    std::vector<Shape> forms;
    for (const NamedShape& named : pentominoes()) {
        Shape form = canonicalShape(named.shape);
        EXPECT_EQ(std::count(forms.begin(), forms.end(), form), 0) << named.letter;
        forms.push_back(form);
    }
}

TEST(Orientations, AMirroredTurnedShapeHasTheSameCanonicalForm) {
    Shape f = shapeFromPicture(".##\n##.\n.#.");
    Shape turnedMirror = shapeFromPicture(".#.\n###\n..#");
    EXPECT_EQ(canonicalShape(f), canonicalShape(turnedMirror));
    // This shape has five cells too, so the forms must differ by layout and not just by size.
    EXPECT_NE(canonicalShape(f), canonicalShape(shapeFromPicture("#.\n##\n#.\n#.")));
}

struct SymmetryCase {
    const char* picture;
    size_t symmetries;
};

class RegionSymmetryCount : public testing::TestWithParam<SymmetryCase> {};

TEST_P(RegionSymmetryCount, MatchesTheShapeOfTheRegion) {
    EXPECT_EQ(regionSymmetries(shapeFromPicture(GetParam().picture)).size(), GetParam().symmetries);
}

// A square keeps all 8 turns and mirrorings; the 6x2 box loses the quarter turns and diagonal
// mirrorings and keeps 4; the staircase keeps the identity and one diagonal mirroring; the L with
// unequal arms keeps the identity alone.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionSymmetryCount,
    testing::Values(SymmetryCase{"####\n####\n####\n####", 8}, SymmetryCase{"######\n######", 4},
                    SymmetryCase{"#..\n##.\n###", 2}, SymmetryCase{"###\n#..", 1},
                    SymmetryCase{"###\n.#.\n.#.", 2}, SymmetryCase{".#.\n###\n.#.", 8}));

TEST(RegionSymmetry, TheIdentityComesFirst) {
    std::vector<std::vector<int>> maps = regionSymmetries(rectangleRegion(3, 2));
    ASSERT_FALSE(maps.empty());
    for (size_t i = 0; i < maps[0].size(); ++i)
        EXPECT_EQ(maps[0][i], int(i));
}

} // namespace
