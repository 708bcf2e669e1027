// Pictures of the three-, four- and five-block shapes.
#include "puzzle/solver/PieceSets.h"

namespace {

std::vector<NamedShape> fromPictures(const std::vector<std::pair<char, const char*>>& pictures) {
    std::vector<NamedShape> set;
    for (const auto& [letter, picture] : pictures)
        set.push_back({letter, shapeFromPicture(picture)});
    return set;
}

} // namespace

const std::vector<NamedShape>& trominoes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<NamedShape> set = fromPictures({{'I', "###"}, {'L', "#.\n##"}});
    return set;
}

const std::vector<NamedShape>& tetrominoes() {
    // S and L appear once each: shapeOrientations produces the mirror images, so a mirrored entry
    // would only be a second piece of the same form.
    static const std::vector<NamedShape> set = fromPictures(
        {{'I', "####"}, {'O', "##\n##"}, {'T', "###\n.#."}, {'S', ".##\n##."}, {'L', "###\n#.."}});
    return set;
}

const std::vector<NamedShape>& pentominoes() {
    static const std::vector<NamedShape> set = fromPictures({
        {'F', ".##\n##.\n.#."},
        {'I', "#####"},
        {'L', "####\n#..."},
        {'N', "##..\n.###"},
        {'P', "##\n##\n#."},
        {'T', "###\n.#.\n.#."},
        {'U', "#.#\n###"},
        {'V', "#..\n#..\n###"},
        {'W', "#..\n##.\n.##"},
        {'X', ".#.\n###\n.#."},
        {'Y', "####\n.#.."},
        {'Z', "##.\n.#.\n.##"},
    });
    return set;
}

std::vector<Shape> shapesOf(const std::vector<NamedShape>& set) {
    std::vector<Shape> shapes;
    // The shapes are copied, so the list can be changed or outlive the set; index i still matches
    // set[i].
    for (const NamedShape& named : set)
        shapes.push_back(named.shape);
    return shapes;
}

Shape squareBlock() {
    // The same cells as the tetromino O: (0,0), (1,0), (0,1), (1,1).
    return shapeFromPicture("##\n##");
}
