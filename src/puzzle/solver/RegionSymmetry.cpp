// Finds the symmetries of a region by comparing its normalized images.
#include "puzzle/solver/RegionSymmetry.h"

#include <algorithm>
#include <climits>

namespace {

// The image of every region cell under a symmetry, shifted like the whole image is normalized.
Shape normalizedImage(const Shape& region, int symmetry) {
    Shape image;
    int minX = INT_MAX, minY = INT_MAX;
    for (const Cell& cell : region) {
        image.push_back(transformCell(cell, symmetry));
        minX = std::min(minX, image.back().x);
        minY = std::min(minY, image.back().y);
    }
    for (Cell& cell : image)
        cell = Cell{cell.x - minX, cell.y - minY};
    return image;
}

} // namespace

std::vector<std::vector<int>> regionSymmetries(const Shape& region) {
    Shape base = normalizedImage(region, 0);
    std::vector<std::vector<int>> symmetries;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        Shape image = normalizedImage(region, symmetry);
        std::vector<int> map;
        for (const Cell& cell : image) {
            auto at = std::find(base.begin(), base.end(), cell);
            if (at == base.end()) break;
            map.push_back(int(at - base.begin()));
        }
        if (map.size() != region.size()) continue;
        if (std::find(symmetries.begin(), symmetries.end(), map) == symmetries.end())
            symmetries.push_back(map);
    }
    return symmetries;
}
